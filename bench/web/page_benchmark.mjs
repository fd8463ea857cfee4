// How fast the page starts and answers, in Debian's Chromium, with figures printed and nothing
// asserted:
//  - navigation to ready (module started, settings read, a command possible), over cold loads
//    paired with the same page whose module is a stand-in that does nothing, as a ratio of
//    medians;
//  - the same on a phone's slow network, emulated by Chromium's DevTools (150 ms round trip,
//    1.6 Mbit/s down, a CPU 4 times slower), medians of 15 cold loads, with the server
//    compressing and without;
//  - the module's bytes and every byte a first visit downloads (the service worker's precache
//    included), raw and as gzip -9 would send them;
//  - a click on a command to its result in the field, median and 99th percentile;
//  - Lighthouse's mobile scores for performance, accessibility and best practices.
//     node bench/web/page_benchmark.mjs SITE [LOADS]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromiumFlags, chromiumPath, launchChromium } from '../../tests/web/chromium.mjs';
import { serve } from '../../tests/web/server.mjs';
import { ready, waitUntil } from '../../tests/web/wait.mjs';

const [site, loadsArgument] = process.argv.slice(2);
if (!site) {
  console.error('usage: page_benchmark.mjs SITE [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArgument ?? 21);

/** @param {number} n */
function sleb(n) {
  const bytes = [];
  for (;;) {
    const byte = n & 0x7f;
    n >>= 7;
    if ((n === 0 && !(byte & 0x40)) || (n === -1 && byte & 0x40)) return [...bytes, byte];
    bytes.push(byte | 0x80);
  }
}

/** @param {string} text */
const name = (text) => [text.length, ...Buffer.from(text)];

/**
 * @param {number} id
 * @param {number[]} body
 */
const section = (id, body) => [id, ...sleb(body.length), ...body];

// A module with the exports of vornalt.wasm, each doing nothing: the stand-in against which the
// real module's start is measured.
function standInModule() {
  const i32 = 0x7f;
  const types = [[[], []], [[], [i32]], [[i32], [i32]], [[i32, i32], [i32]]];
  /** @type {[string, number, number[]][]} name, type, body */
  const functions = [
    ['_initialize', 0, []], ['vornalt_buffer', 1, [0x41, ...sleb(1024)]],
    ['vornalt_buffer_size', 1, [0x41, ...sleb(4096)]], ['vornalt_set_settings', 2, [0x41, 0]],
    ['vornalt_reset', 0, []], ['vornalt_set_text', 3, [0x41, 0]], ['vornalt_text', 2, [0x41, 0]],
    ['vornalt_select', 2, [0x41, 0]], ['vornalt_run', 2, [0x41, 0]],
    ['vornalt_message', 1, [0x41, 0]],
  ];
  const typeSection = [types.length, ...types.flatMap(([params, results]) =>
    [0x60, params.length, ...params, results.length, ...results])];
  const functionSection = [functions.length, ...functions.map(([, type]) => type)];
  const memorySection = [1, 0, 1];
  const exportSection = [functions.length + 1, ...name('memory'), 2, 0,
    ...functions.flatMap(([exported], index) => [...name(exported), 0, index])];
  const codeSection = [functions.length, ...functions.flatMap(([, , body]) => {
    const code = [0, ...body, 0x0b];
    return [code.length, ...code];
  })];
  return Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, ...section(1, typeSection),
    ...section(3, functionSection), ...section(5, memorySection), ...section(7, exportSection),
    ...section(10, codeSection)]);
}

/** @param {number[]} values */
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/**
 * @param {number[]} values
 * @param {number} p
 */
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

const readyTime = `new Promise((resolve) => {
  const look = () => {
    const mark = performance.getEntriesByName('vornalt-ready')[0];
    if (mark) resolve(mark.startTime); else setTimeout(look, 1);
  };
  look();
})`;

// A phone on a slow mobile network.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 0.75e6 / 8 };
const slowCpu = 4;

/**
 * @param {import('playwright-core').Browser} browser
 * @param {string} url
 * @param {boolean} [slow] on the slow network and CPU
 */
async function coldLoad(browser, url, slow = false) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  if (slow) {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Network.enable');
    await devtools.send('Network.emulateNetworkConditions', slowNetwork);
    await devtools.send('Emulation.setCPUThrottlingRate', { rate: slowCpu });
  }
  await page.goto(url);
  const time = await page.evaluate(readyTime);
  await context.close();
  return /** @type {number} */ (time);
}

const work = mkdtempSync(join(tmpdir(), 'vornalt-bench-'));
const standIn = join(work, 'stand-in');
cpSync(site, standIn, { recursive: true });
writeFileSync(join(standIn, 'vornalt.wasm'), standInModule());

const server = await serve(site);
const plainServer = await serve(site, { compress: false });
const standInServer = await serve(standIn);
const browser = await launchChromium();
try {
  // Ready, paired: each round loads both pages cold, in turn first.
  const page = [];
  const stand = [];
  for (let round = 0; round < loads; round += 1) {
    if (round % 2) {
      stand.push(await coldLoad(browser, `${standInServer.origin}/`));
      page.push(await coldLoad(browser, `${server.origin}/`));
    } else {
      page.push(await coldLoad(browser, `${server.origin}/`));
      stand.push(await coldLoad(browser, `${standInServer.origin}/`));
    }
  }
  console.log(`ready after navigation, median of ${loads} cold loads: page ${median(page).toFixed(1)} ms, `
    + `stand-in ${median(stand).toFixed(1)} ms, ratio ${(median(page) / median(stand)).toFixed(2)} `
    + '(goal at most 1.25)');

  // Ready on the slow network, cold, as a phone that opens the page for the first time.
  const slowLoads = 15;
  for (const [label, origin] of [['compressed', server.origin], ['uncompressed', plainServer.origin]]) {
    const times = [];
    for (let load = 0; load < slowLoads; load += 1) times.push(await coldLoad(browser, `${origin}/`, true));
    console.log(`ready on the slow network (${slowNetwork.latency} ms round trip, `
      + `${(slowNetwork.downloadThroughput * 8) / 1e6} Mbit/s, CPU ${slowCpu}x slower), ${label}, `
      + `median of ${slowLoads} cold loads: ${median(times).toFixed(0)} ms`
      + `${label === 'compressed' ? ' (goal at most 700 ms)' : ''}`);
  }

  // A first visit, the service worker's precache included: every body the server sent.
  server.state.sent.length = 0;
  const context = await browser.newContext({ locale: 'it-IT' });
  const visit = await context.newPage();
  await visit.goto(`${server.origin}/`);
  await visit.evaluate('navigator.serviceWorker.ready.then(() => true)');
  await visit.waitForTimeout(500);
  let raw = 0;
  let gzipped = 0;
  for (const { path } of server.state.sent) {
    const body = readFileSync(join(site, path.endsWith('/') ? `${path}index.html` : path));
    raw += body.length;
    gzipped += gzipSync(body, { level: 9 }).length;
  }
  const wasm = readFileSync(join(site, 'vornalt.wasm'));
  console.log(`first visit: ${server.state.sent.length} files sent, ${(raw / 1024).toFixed(1)} KiB raw, `
    + `${(gzipped / 1024).toFixed(1)} KiB gzipped (goal at most 60 KB)`);
  console.log(`  sent: ${server.state.sent.map(({ path }) => path).join(' ')}`);
  console.log(`the module: ${(wasm.length / 1024).toFixed(1)} KiB raw, `
    + `${(gzipSync(wasm, { level: 9 }).length / 1024).toFixed(1)} KiB gzipped (goal at most 30 KB)`);

  // Click to result: real clicks, timed from the click event to the end of the page's handler,
  // where the field holds the result, and to the next frame, where it is drawn.
  await visit.reload();
  await waitUntil((source) => visit.evaluate(source), ready);
  await visit.evaluate(`(() => {
    window.clickTimes = [];
    window.frameTimes = [];
    for (const id of ['Command1', 'Command6']) {
      document.getElementById(id).addEventListener('click', (event) => {
        window.clickTimes.push(performance.now() - event.timeStamp);
        requestAnimationFrame(() => window.frameTimes.push(performance.now() - event.timeStamp));
      });
    }
  })()`);
  await visit.fill('#Text3', '12,5');
  for (let click = 0; click < 400; click += 1) await visit.click(click % 2 ? '#Command6' : '#Command1');
  const clicks = /** @type {number[]} */ (await visit.evaluate('window.clickTimes'));
  const frames = /** @type {number[]} */ (await visit.evaluate('window.frameTimes'));
  console.log(`click to result in the field, ${clicks.length} clicks: median ${median(clicks).toFixed(2)} ms, `
    + `p99 ${percentile(clicks, 99).toFixed(2)} ms; to the next frame: median `
    + `${median(frames).toFixed(2)} ms, p99 ${percentile(frames, 99).toFixed(2)} ms (goal at most 16 ms)`);
  await context.close();
} finally {
  await browser.close();
  await standInServer.close();
  await plainServer.close();
}

// Lighthouse, mobile, on its own Chromium started by chrome-launcher.
try {
  const { default: lighthouse } = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const root = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath,
    chromeFlags: ['--headless', ...chromiumFlags, ...root] });
  try {
    const result = await lighthouse(`${server.origin}/`, { port: chrome.port, logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices'] });
    const categories = result?.lhr.categories ?? {};
    console.log(`Lighthouse, mobile: ${Object.values(categories)
      .map((c) => `${c.title} ${Math.round((c.score ?? 0) * 100)}`).join(', ')}`);
    for (const audit of Object.values(result?.lhr.audits ?? {})) {
      if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative') {
        console.log(`  below full marks: ${audit.id} (${audit.score})`);
      }
    }
  } finally {
    chrome.kill();
  }
} catch (error) {
  console.log(`Lighthouse did not run: ${error}`);
} finally {
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
