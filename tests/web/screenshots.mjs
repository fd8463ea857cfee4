// Pictures of the page for the README, from headless Chromium: the drawing at a desktop's width,
// and the first screen of the task layout on a phone in portrait, light and dark, and in
// landscape:  node tests/web/screenshots.mjs SITE OUT-FOLDER
import { join } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { serve } from './server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: screenshots.mjs SITE OUT-FOLDER');
  process.exit(2);
}
const server = await serve(site);
const browser = await launchChromium();
try {
  /** @type {{ file: string, viewport: { width: number, height: number }, mobile: boolean,
   *   colorScheme: 'light' | 'dark' }[]} */
  const shots = [
    { file: 'web-desktop.png', viewport: { width: 800, height: 660 }, mobile: false,
      colorScheme: 'light' },
    { file: 'web-phone.png', viewport: { width: 390, height: 664 }, mobile: true,
      colorScheme: 'light' },
    { file: 'web-phone-dark.png', viewport: { width: 390, height: 664 }, mobile: true,
      colorScheme: 'dark' },
    { file: 'web-landscape.png', viewport: { width: 740, height: 360 }, mobile: true,
      colorScheme: 'light' },
  ];
  for (const { file, viewport, mobile, colorScheme } of shots) {
    const context = await browser.newContext({ viewport, isMobile: mobile, hasTouch: mobile,
      colorScheme, deviceScaleFactor: 2, locale: 'it-IT' });
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('html[data-ready]');
    // A worked example, as a user at a distribution board would have it.
    await page.fill('#Text2', '4600');
    await page.click('#Command6');
    await page.fill('#Text4', '25');
    await page.fill('#Text5', '2,5');
    await page.click('#Command2');
    await page.evaluate('document.activeElement.blur(); scrollTo(0, 0)');
    await page.screenshot({ path: join(out, file) });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
