// The installed page with no network: after one visit it loads and computes offline; a new
// version, once served, takes over whole, never mixed with the old one: by itself once no page
// of the old one is open, or when the user asks for it on the notice of an open page.
//     node --test tests/web/offline.mjs SITE
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { stamp } from '../../web/build_site.mjs';
import { launchChromium } from './chromium.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: offline.mjs SITE');
  process.exit(2);
}


/** @param {import('playwright-core').Page} page */
async function computeCurrent(page) {
  await page.fill('#Text2', '460');
  await page.click('#Option1');
  await page.click('#Command6');
  return page.inputValue('#Text3');
}

// What the page's cache holds: each cache's name, and each file's path and size in it.
const cached = `(async () => Promise.all((await caches.keys()).map(async (name) => {
  const cache = await caches.open(name);
  const files = await Promise.all((await cache.keys()).map(async (request) =>
    [new URL(request.url).pathname, (await (await cache.match(request)).arrayBuffer()).byteLength]));
  return [name, Object.fromEntries(files)];
})))()`;

/**
 * Waits until the worker of `version` is the active one.
 * @param {import('playwright-core').BrowserContext} context
 * @param {string} version
 */
async function waitForActive(context, version) {
  for (const until = Date.now() + 10000; Date.now() < until;) {
    for (const worker of context.serviceWorkers()) {
      const state = await worker.evaluate('[version, self.serviceWorker?.state]').catch(() => []);
      if (state[0] === version && state[1] === 'activated') return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`the worker of version ${version} never took over`);
}

// What the cache must hold: the page as '/' and every other file but the worker, the icons that
// the browser itself fetches from the manifest when it installs the app, and the drawing's
// fallback face, which the page asks for only where the machine has no face of the window's
// metrics.
/** @param {string} folder */
function sizes(folder) {
  const manifest = JSON.parse(readFileSync(join(folder, 'manifest.webmanifest'), 'utf8'));
  const icons = manifest.icons.map((/** @type {{ src: string }} */ icon) => icon.src);
  const files = readdirSync(folder).filter((file) => !['sw.js', 'index.html', ...icons]
    .includes(file) && !file.endsWith('.woff2'));
  return Object.fromEntries([['/', statSync(join(folder, 'index.html')).size],
    ...files.map((file) => [`/${file}`, statSync(join(folder, file)).size])]);
}

test('offline after one visit, then a new version taken over whole', async () => {
  const work = mkdtempSync(join(tmpdir(), 'vornalt-offline-'));
  const first = join(work, 'first');
  const second = join(work, 'second');
  cpSync(site, first, { recursive: true });
  cpSync(site, second, { recursive: true });
  appendFileSync(join(second, 'vornalt.css'), ':root { --version: "second"; }\n');
  const secondVersion = stamp(second);

  const server = await serve(first);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ locale: 'it-IT' });
    let page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await waitUntil((source) => page.evaluate(source), ready);
    await page.evaluate('navigator.serviceWorker.ready.then(() => true)');

    await page.waitForLoadState('networkidle');
    await context.setOffline(true);
    const asked = server.state.requests.length;
    await page.reload();
    await waitUntil((source) => page.evaluate(source), ready);
    assert.equal(await computeCurrent(page), '2', 'computes offline');
    assert.deepEqual(server.state.requests.slice(asked), [], 'nothing reached the server');
    await context.setOffline(false);

    // The second version is served; the open page and the next load stay on the first, whole,
    // while the second installs beside it.
    server.state.root = second;
    await page.reload();
    await waitUntil((source) => page.evaluate(source), ready);
    assert.equal(await page.evaluate(`getComputedStyle(document.documentElement)
      .getPropertyValue('--version')`), '');
    await page.evaluate(`navigator.serviceWorker.getRegistration().then((r) => r.update())`);
    await waitUntil((source) => page.evaluate(source), `navigator.serviceWorker.getRegistration()
      .then((r) => r && r.waiting !== null)`);

    // Once no page of the first is open, the second takes over: its worker activates, and then
    // a new page is the second's alone.
    await page.close();
    await waitForActive(context, secondVersion);
    page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await waitUntil((source) => page.evaluate(source), ready);
    assert.equal(await page.evaluate(`getComputedStyle(document.documentElement)
      .getPropertyValue('--version')`), '"second"');
    assert.deepEqual(await page.evaluate(cached), [[`vornalt-${secondVersion}`, sizes(second)]]);
    assert.equal(await computeCurrent(page), '2');
    await context.close();
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
});

test('a new version served while the page is open: a notice, then «Aggiorna» takes it over whole',
  async () => {
    const work = mkdtempSync(join(tmpdir(), 'vornalt-update-'));
    const first = join(work, 'first');
    const second = join(work, 'second');
    cpSync(site, first, { recursive: true });
    cpSync(site, second, { recursive: true });
    // The second version differs in its style and in a script.
    appendFileSync(join(second, 'vornalt.css'), ':root { --version: "second"; }\n');
    appendFileSync(join(second, 'view.js'), 'document.documentElement.dataset.version = "second";\n');
    stamp(second);
    // A third, found while the second's notice stands: the same marks, another version.
    const third = join(work, 'third');
    cpSync(second, third, { recursive: true });
    appendFileSync(join(third, 'vornalt.css'), '/* third */\n');
    const thirdVersion = stamp(third);
    const marks = `[getComputedStyle(document.documentElement).getPropertyValue('--version'),
      document.documentElement.dataset.version ?? '']`;
    const notice = `document.getElementById('update')?.textContent ?? ''`;

    const server = await serve(first);
    const browser = await launchChromium();
    try {
      const context = await browser.newContext({ locale: 'it-IT' });
      const page = await context.newPage();
      await page.goto(`${server.origin}/`);
      await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
      // The first visit installs the worker: that is no new version of a page already there.
      await waitUntil((source) => page.evaluate(source), ready);
      await page.evaluate('new Promise((resolve) => setTimeout(resolve, 300))');
      assert.equal(await page.evaluate(notice), '', 'a notice on the first visit');
      // The page the worker controls, as at any visit after the first; the look for a new
      // version that the browser makes after each navigation is over before one is served.
      const reloaded = server.state.requests.length;
      await page.reload();
      await waitUntil((source) => page.evaluate(source), ready);
      await waitUntil(async () => server.state.requests.slice(reloaded).includes('/sw.js'), '');
      assert.ok(await page.evaluate('navigator.serviceWorker.controller !== null'));
      assert.equal(await page.evaluate(notice), '', 'a notice with no new version');

      // The page is hidden and shown again, as a phone's app switcher does: it looks for a new
      // version. Headless Chromium keeps every tab visible, so the page is told as a browser
      // tells it.
      server.state.root = second;
      const asked = server.state.requests.length;
      for (const state of ['hidden', 'visible']) {
        await page.evaluate(`Object.defineProperty(document, 'visibilityState',
          { value: '${state}', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'))`);
      }
      await waitUntil((source) => page.evaluate(source), `${notice} !== ''`);
      assert.ok(server.state.requests.slice(asked).includes('/sw.js'), 'asked for the worker');
      assert.deepEqual(await page.evaluate(`(() => {
        const notice = document.getElementById('update');
        return [notice.getAttribute('role'), notice.querySelector('p').textContent,
          notice.querySelector('button').textContent];
      })()`), ['status', 'È disponibile una nuova versione di Vornalt.', 'Aggiorna']);
      assert.deepEqual(await page.evaluate(marks), ['', ''], 'the open page is the first');
      // Another look finds a third version, which installs in the second's place: still one
      // notice.
      await page.evaluate(`navigator.serviceWorker.getRegistration()
        .then((r) => { window.firstWaiting = r.waiting; })`);
      server.state.root = third;
      for (const state of ['hidden', 'visible']) {
        await page.evaluate(`Object.defineProperty(document, 'visibilityState',
          { value: '${state}', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'))`);
      }
      await waitUntil((source) => page.evaluate(source), `navigator.serviceWorker.getRegistration()
        .then((r) => r.waiting !== null && r.waiting !== window.firstWaiting)`);
      await page.evaluate('new Promise((resolve) => setTimeout(resolve, 300))');
      assert.equal(await page.evaluate(`document.querySelectorAll('#update, #update-now').length`),
        2, 'one notice with one button');

      // A second tab of the first version: «Aggiorna» in the first reloads the first alone.
      const other = await context.newPage();
      await other.goto(`${server.origin}/`);
      await waitUntil((source) => other.evaluate(source), ready);
      await other.evaluate('window.keptOpen = true');

      await Promise.all([page.waitForEvent('load'), page.click('#update-now')]);
      await waitUntil((source) => page.evaluate(source), ready);
      assert.deepEqual(await page.evaluate(marks), ['"second"', 'second']);
      assert.equal(await page.evaluate(notice), '');
      await waitForActive(context, thirdVersion);
      assert.deepEqual(await page.evaluate(cached), [[`vornalt-${thirdVersion}`, sizes(third)]]);
      assert.equal(await computeCurrent(page), '2');
      await other.evaluate('new Promise((resolve) => setTimeout(resolve, 300))');
      assert.equal(await other.evaluate('window.keptOpen === true'), true,
        'the other tab was reloaded');
      await context.close();
    } finally {
      await browser.close();
      await server.close();
      rmSync(work, { recursive: true, force: true });
    }
  });
