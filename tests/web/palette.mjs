// The window's look on the page: its fixed light palette whatever colour scheme the browser asks
// for, and its colours, fonts, outlines and frames as the window's description gives them
// (LOOK, written from it at build time).
//     node --test tests/web/palette.mjs SITE LOOK
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const [site, lookFile] = process.argv.slice(2);
if (!site || !lookFile) {
  console.error('usage: palette.mjs SITE LOOK');
  process.exit(2);
}

/**
 * @typedef {{ families: string[], points: number }} Font
 * @typedef {object} Look
 * @property {Record<string, string>} palette
 * @property {Font} dialogFont
 * @property {string} pageFace
 * @property {{ id: string, font: Font }} currentLabel
 * @property {{ id: string, background: string }} powerField
 * @property {{ id: string, rounded: boolean, line: string }[]} outlines
 * @property {number} outlineWidth
 * @property {number} outlineCornerRadius
 * @property {{ colour: string, width: number }} frameEdge
 * @property {string} pressedButton
 * @property {string} messageBackdrop
 * @property {string} outOfDateText
 */
/** @type {Look} */
const look = JSON.parse(readFileSync(lookFile, 'utf8'));

/**
 * A colour as "#rrggbbaa", from "#rgb", "#rrggbb", "#rrggbbaa", "rgb(r, g, b)" or
 * "rgb(r g b / a)"; null for anything else.
 * @param {string} text
 */
function normalized(text) {
  const hex = /^#([0-9a-f]{3,8})$/i.exec(text.trim());
  if (hex) {
    let digits = hex[1].toLowerCase();
    if (digits.length <= 4) digits = [...digits].map((d) => d + d).join('');
    return digits.length === 6 ? `#${digits}ff` : digits.length === 8 ? `#${digits}` : null;
  }
  const rgb = /^rgba?\(\s*([\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)(?:\s*[,/]\s*([\d.]+)(%?))?\s*\)$/
    .exec(text.trim());
  if (!rgb) return null;
  const alpha = rgb[4] === undefined ? 1 : Number(rgb[4]) / (rgb[5] ? 100 : 1);
  return `#${[rgb[1], rgb[2], rgb[3], alpha * 255]
    .map((c) => Math.round(Number(c)).toString(16).padStart(2, '0')).join('')}`;
}

/** @param {string} family */
const unquoted = (family) => family.trim().replace(/^["']|["']$/g, '');

/**
 * A computed font as its families and its size in points (CSS pixels are 3/4 of a point).
 * @param {{ family: string, size: string }} font
 */
const fontOf = (font) => ({
  families: font.family.split(',').map(unquoted),
  points: Math.round(parseFloat(font.size) * 0.75 * 100) / 100,
});

/** @param {Font} font */
const described = (font) => ({ families: [...font.families, 'sans-serif'], points: font.points });

const drawn = `(() => {
  const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
  const font = (selector) =>
    ({ family: style(selector).fontFamily, size: style(selector).fontSize });
  const edge = (s) =>
    ({ colour: s.borderTopColor, width: s.borderTopWidth, style: s.borderTopStyle });
  return {
    window: style('html').backgroundColor,
    windowText: style('body').color,
    base: style('#Text3').backgroundColor,
    text: style('#Text3').color,
    button: style('#Command1').backgroundColor,
    buttonText: style('#Command1').color,
    fieldEdge: edge(style('#Text3')).colour,
    highlight: style('#Option1').accentColor,
    frame: style('#Frame2').backgroundColor,
    frameEdge: edge(style('#Frame2', '::before')),
    power: [style('[id="${look.powerField.id}"]').backgroundColor,
      style('[id="${look.powerField.id}-elided"]').backgroundColor],
    themeColour: document.querySelector('meta[name="theme-color"]:not([media])').content,
    fonts: { field: font('#Text3'), button: font('#Command1'), label: font('#Label3'),
      current: font('[id="${look.currentLabel.id}"]') },
    outlines: Object.fromEntries(${JSON.stringify(look.outlines.map((o) => o.id))}.map((id) => {
      const s = style('[id="' + id + '"]');
      return [id, { ...edge(s), radius: s.borderTopLeftRadius }];
    })),
  };
})()`;

test('the page draws the look of the window\'s description', async () => {
  const server = await serve(site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 800, height: 700 } });
    await page.goto(`${server.origin}/`);
    await waitUntil((source) => page.evaluate(source), ready);
    const seen = await page.evaluate(drawn);
    const colour = (/** @type {string} */ role) => normalized(look.palette[role]);
    const colours = /** @type {const} */ ({
      window: 'Window', windowText: 'WindowText', base: 'Base', text: 'Text', button: 'Button',
      buttonText: 'ButtonText', fieldEdge: 'Shadow', highlight: 'Highlight', frame: 'Window',
    });
    for (const [name, role] of Object.entries(colours)) {
      assert.equal(normalized(seen[name]), colour(role), `${name}: ${seen[name]}, ${role}`);
    }
    assert.equal(normalized(seen.themeColour), colour('Window'));
    assert.deepEqual(seen.power.map(normalized), [normalized(look.powerField.background),
      normalized(look.powerField.background)]);
    assert.deepEqual({ ...seen.frameEdge, colour: normalized(seen.frameEdge.colour) },
      { colour: normalized(look.frameEdge.colour), width: `${look.frameEdge.width}px`,
        style: 'solid' });

    for (const name of ['field', 'button', 'label']) {
      // The page's own face first, which stands for the families of Arial's widths.
      const dialog = described(look.dialogFont);
      assert.deepEqual(fontOf(seen.fonts[name]),
        { ...dialog, families: [look.pageFace, ...dialog.families] }, name);
    }
    assert.deepEqual(fontOf(seen.fonts.current), described(look.currentLabel.font));

    // A border's radius is its outer edge's, where the window's arcs run along the line's middle.
    const rounded = look.outlineCornerRadius + look.outlineWidth / 2;
    for (const outline of look.outlines) {
      const drawnOutline = seen.outlines[outline.id];
      assert.deepEqual({ ...drawnOutline, colour: normalized(drawnOutline.colour) }, {
        colour: normalized(outline.line), width: `${look.outlineWidth}px`, style: 'solid',
        radius: `${outline.rounded ? rounded : 0}px`,
      }, outline.id);
    }
  } finally {
    await browser.close();
    await server.close();
  }
});

// The style sheet takes every colour and font of the description from the custom properties
// that geometry.css sets: one typed again would not follow a change of the description.
test('vornalt.css types no colour nor font of the description', () => {
  const css = readFileSync(join(site, 'vornalt.css'), 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
  const named = { white: '#ffffffff', black: '#000000ff', fuchsia: '#ff00ffff',
    magenta: '#ff00ffff', blue: '#0000ffff' };
  const literals = new RegExp(String.raw`#[0-9a-f]{3,8}\b|rgba?\([^)]*\)|`
    + String.raw`(?<![-\w])(?:${Object.keys(named).join('|')})(?![-\w])`, 'gi');
  const typed = [...css.matchAll(literals)]
    .map((m) => ({ literal: m[0],
      colour: named[/** @type {keyof typeof named} */ (m[0].toLowerCase())] ?? normalized(m[0]) }));
  const ofTheDescription = new Set([...Object.values(look.palette), look.powerField.background,
    ...look.outlines.map((o) => o.line), look.frameEdge.colour, look.pressedButton,
    look.messageBackdrop, look.outOfDateText].map(normalized));
  assert.deepEqual(typed.filter((t) => ofTheDescription.has(t.colour)).map((t) => t.literal), []);
  const families = [...look.dialogFont.families, ...look.currentLabel.font.families];
  assert.deepEqual(families.filter((f) => css.toLowerCase().includes(f.toLowerCase())), []);
});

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
