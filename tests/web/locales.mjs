// Every locale of Qt's list that the browser supports, against the page's core: a number that
// Intl.NumberFormat writes in that locale must read as the number it stands for. The core reads
// each text once under the locale's forms and once as plain ASCII under the point's forms, and
// both readings go through the same command, so that the two results are the same text but for
// the decimal separator only where the two readings are the same double.
//     node --test tests/web/locales.mjs SITE
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: locales.mjs SITE');
  process.exit(2);
}

const names = readFileSync(new URL('qt_locale_names.txt', import.meta.url), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#')).map((name) => name.replace(/_/g, '-'));

// Values whose decimal text has at most three decimals, so Intl writes them exactly: small and
// large, negative, with and without a fraction, past the grouping of every locale.
const values = [0, 1, 7.5, -2.25, 12.125, 999, 1000, 1234.5, -98765.432, 123456789, 4697188,
  1234567890123.125, 0.001];

test('numbers Intl.NumberFormat writes in each supported Qt locale read back as the same number',
  async () => {
    const server = await serve(site);
    const browser = await launchChromium();
    try {
      const page = await browser.newPage();
      await page.goto(`${server.origin}/`);
      await waitUntil((source) => page.evaluate(source), ready);
      const report = await page.evaluate(async ({ names, values }) => {
        // The page's own modules, from its folder.
        const folder = new URL('./', location.href).href;
        /** @type {import('../../web/core.js')} */
        const { loadCore } = await import(`${folder}core.js`);
        /** @type {import('../../web/number_forms.js')} */
        const { numberForms } = await import(`${folder}number_forms.js`);
        const local = await loadCore('vornalt.wasm');
        const plain = await loadCore('vornalt.wasm');
        plain.setSettings(numberForms('en-US'));
        const supported = names.filter((name) => {
          try {
            return Intl.NumberFormat.supportedLocalesOf(name).length > 0;
          } catch {
            return false;
          }
        });
        /** @param {import('../../web/core.js').Core} core @param {string} text */
        const currentFrom = (core, text) => {
          core.reset();
          core.select(1); // Monofase, 230 V, cos phi 1: the current is the power ÷ 230
          core.setText(2, text);
          return core.run(6) ? null : core.text(3);
        };
        const wrong = [];
        let texts = 0;
        for (const name of supported) {
          const forms = numberForms(name);
          if (!local.setSettings(forms)) {
            wrong.push(`${name}: settings refused ${JSON.stringify(forms)}`);
            continue;
          }
          const writer = new Intl.NumberFormat(name, { maximumFractionDigits: 3 });
          const ascii = new Intl.NumberFormat('en-US', { maximumFractionDigits: 3, useGrouping: false });
          // A leading group one group too long is no number the locale writes: 12345.678
          // under Italian settings is a typing slip, not twelve million.
          const parts = writer.formatToParts(12345678);
          const firstGroup = parts.findIndex((part) => part.type === 'group');
          if (parts.filter((part) => part.type === 'group').length >= 2) {
            const slip = parts.filter((_, i) => i !== firstGroup).map((part) => part.value).join('');
            texts += 1;
            if (currentFrom(local, slip) !== null) wrong.push(`${name}: ${JSON.stringify(slip)} read`);
          }
          for (const value of values) {
            const text = writer.format(value);
            texts += 1;
            const read = currentFrom(local, text);
            const expected = currentFrom(plain, ascii.format(value));
            if (read === null || read.replace(forms.decimalSeparator, '.') !== expected) {
              wrong.push(`${name}: ${JSON.stringify(text)} gave ${read}, not ${expected}`);
            }
          }
        }
        return { supported: supported.length, texts, wrong };
      }, { names, values });
      console.log(`${report.supported} of ${names.length} Qt locales supported, `
        + `${report.texts} texts read, ${report.wrong.length} wrong`);
      assert.ok(report.supported > 100, 'the browser supports few of the locales');
      assert.deepEqual(report.wrong, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });
