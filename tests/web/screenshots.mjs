// Pictures of the page for the README, at a desktop's width and at a phone's, from headless
// Chromium:  node tests/web/screenshots.mjs SITE OUT-FOLDER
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
  const shots = [
    { file: 'web-desktop.png', viewport: { width: 800, height: 660 }, mobile: false },
    { file: 'web-phone.png', viewport: { width: 390, height: 844 }, mobile: true },
  ];
  for (const { file, viewport, mobile } of shots) {
    const context = await browser.newContext({ viewport, isMobile: mobile, hasTouch: mobile,
      deviceScaleFactor: 2, locale: 'it-IT' });
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('html[data-ready]');
    // A worked example, as a user at a distribution board would have it.
    await page.fill('#Text2', '4600');
    await page.click('#Command6');
    await page.fill('#Text4', '25');
    await page.fill('#Text5', '2,5');
    await page.click('#Command2');
    await page.screenshot({ path: join(out, file), fullPage: mobile });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
