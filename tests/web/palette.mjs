// The window's fixed light palette, whatever colour scheme the browser asks for.
//     node --test tests/web/palette.mjs SITE
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: palette.mjs SITE');
  process.exit(2);
}

const colours = `(() => {
  const style = (selector) => getComputedStyle(document.querySelector(selector));
  return {
    page: style('html').backgroundColor,
    text: style('body').color,
    field: style('#Text3').backgroundColor,
    power: style('#Text2').backgroundColor,
    button: style('#Command1').backgroundColor,
    frame: style('#Frame2').backgroundColor,
  };
})()`;

test('a dark colour scheme leaves the page as light as the window', async () => {
  const server = await serve(site);
  const browser = await launchChromium();
  try {
    /** @type {Record<string, unknown>} */
    const seen = {};
    for (const colorScheme of /** @type {const} */ (['light', 'dark'])) {
      const context = await browser.newContext({ colorScheme, locale: 'it-IT' });
      const page = await context.newPage();
      await page.goto(`${server.origin}/`);
      await waitUntil((source) => page.evaluate(source), ready);
      assert.equal(await page.evaluate("matchMedia('(prefers-color-scheme: dark)').matches"),
        colorScheme === 'dark');
      seen[colorScheme] = await page.evaluate(colours);
      await context.close();
    }
    assert.deepEqual(seen.dark, {
      page: 'rgb(255, 255, 255)', text: 'rgb(0, 0, 0)', field: 'rgb(255, 255, 255)',
      power: 'rgb(192, 255, 192)', button: 'rgb(239, 239, 239)', frame: 'rgb(255, 255, 255)',
    });
    assert.deepEqual(seen.dark, seen.light);
  } finally {
    await browser.close();
    await server.close();
  }
});
