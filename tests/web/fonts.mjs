// The drawing's font in Chromium: the machine's face with the window's metrics where it has one,
// and the site's cut of Liberation Sans, downloaded only then, where it has none (a fontconfig
// that knows only DejaVu); either way each caption on as many lines as in the window.
//     node --test tests/web/fonts.mjs SITE
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';
import { captionLines, windowLines } from './captions.mjs';
import { chromiumFlags, chromiumPath } from './chromium.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: fonts.mjs SITE');
  process.exit(2);
}

const face = 'vornalt-sans.woff2';

/** @param {Record<string, string>} env */
async function drawing(env) {
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true,
    args: chromiumFlags, env: { ...process.env, ...env } });
  try {
    const page = await browser.newPage({ viewport: { width: 800, height: 700 }, locale: 'it-IT' });
    await page.goto(`${server.origin}/`);
    await waitUntil((source) => page.evaluate(source), ready);
    const found = await page.evaluate(captionLines);
    const used = await page.evaluate(`[...document.fonts].filter((f) => f.status === 'loaded')
      .map((f) => f.family)`);
    return { ...found, used, fetched: server.state.requests.includes(`/${face}`) };
  } finally {
    await browser.close();
    await server.close();
  }
}

test('with the machine\'s Liberation Sans, the site\'s face is not downloaded', async () => {
  const found = await drawing({});
  assert.deepEqual([found.layout, found.used, found.fetched], ['drawing', ['Vornalt Sans'], false]);
  assert.deepEqual(found.lines, windowLines(found.lines));
});

test('with no face of those metrics, the site\'s face is downloaded and draws the captions',
  async () => {
    const config = mkdtempSync(join(tmpdir(), 'vornalt-fonts-'));
    try {
      writeFileSync(join(config, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${config}</cachedir></fontconfig>
`);
      const found = await drawing({ FONTCONFIG_FILE: join(config, 'fonts.conf') });
      assert.deepEqual([found.layout, found.used, found.fetched],
        ['drawing', ['Vornalt Sans'], true]);
      assert.equal(Object.keys(found.lines).length, 27);
      assert.deepEqual(found.lines, windowLines(found.lines));
    } finally {
      rmSync(config, { recursive: true, force: true });
    }
  });
