// The scenario table, the page's layout at both widths, its safety and its accessibility, in one
// engine, on the built site served here on 127.0.0.1:
//     node --test-reporter=tap tests/web/run_scenarios.mjs ENGINE SITE
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { captionLines, windowLines } from './captions.mjs';
import { cannot, startEngine } from './engines.mjs';
import { crop, holds, ink, readPng } from './png.mjs';
import { scenarios, start } from './scenarios.mjs';
import { serve } from './server.mjs';
import { ready, waitUntil } from './wait.mjs';

const [engineName, site] = process.argv.slice(2);
if (!engineName || !site) {
  console.error('usage: run_scenarios.mjs ENGINE SITE');
  process.exit(2);
}

/**
 * The viewports the scenarios and tests use, each with a touch screen or not, and how many
 * screens its controls may take. A phone in portrait is narrower than the window, so that its
 * width alone gets the task layout: WebKitGTK, which has no touch screen here and no window
 * narrower than about 450 px, runs these at its narrowest, with their heights.
 * @type {Record<import('./scenarios.mjs').Width, { width: number, height: number, touch: boolean,
 *   screens: number }>}
 */
const sizes = {
  desktop: { width: 800, height: 700, touch: false, screens: 1 },
  phone: { width: 390, height: 844, touch: false, screens: 1 },
  portrait: { width: 360, height: 640, touch: true, screens: 1 },
  'portrait 390': { width: 390, height: 664, touch: true, screens: 1 },
  landscape: { width: 740, height: 360, touch: true, screens: 2 },
  tablet: { width: 768, height: 1024, touch: true, screens: 1 },
};
const portrait = ['portrait', 'portrait 390'];

/**
 * The settings a size runs under in this engine.
 * @param {import('./scenarios.mjs').Width} width
 */
const settingsFor = (width) => ({
  touch: sizes[width].touch && !(portrait.includes(width) && cannot(engineName, { touch: true })),
});
/** @param {import('./scenarios.mjs').Width} width */
const viewport = (width) => ({ width: sizes[width].width, height: sizes[width].height });
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');

/** @type {Awaited<ReturnType<typeof serve>>} */
let server;
/** @type {import('./engines.mjs').Engine} */
let engine;
/** @type {Map<string, import('./engines.mjs').Tab>} */
const tabs = new Map();

/**
 * @param {string} locale
 * @param {import('./engines.mjs').Settings} [settings]
 */
async function tabFor(locale, settings = {}) {
  const key = JSON.stringify([locale, settings]);
  let tab = tabs.get(key);
  if (!tab) {
    tab = await engine.tab(locale, settings);
    tabs.set(key, tab);
  }
  return tab;
}

/**
 * @param {import('./engines.mjs').Tab} tab
 * @param {import('./scenarios.mjs').Step} step
 */
async function run(tab, step) {
  switch (step[0]) {
  case 'type':
    await tab.click(step[1]);
    await tab.evaluate(`document.getElementById(${JSON.stringify(step[1])}).select()`);
    if (step[2]) await tab.type(step[2]);
    else await tab.evaluate(`document.execCommand('delete')`);
    break;
  case 'keys': await tab.type(step[1]); break;
  case 'paste':
    await tab.click(step[1]);
    await tab.evaluate(`(() => { const box = document.getElementById(${JSON.stringify(step[1])});
      box.select(); document.execCommand('insertText', false, ${JSON.stringify(step[2])}); })()`);
    break;
  case 'click': await tab.click(step[1]); break;
  case 'focus':
    await tab.evaluate(`document.getElementById(${JSON.stringify(step[1])}).focus()`);
    break;
  case 'press': await tab.press(step[1]); break;
  case 'hold':
    await tab.evaluate(`(() => { window.repeats = 0;
      addEventListener('keydown', (e) => { if (e.repeat) window.repeats += 1; }, true); })()`);
    await tab.hold(step[1]);
    assert.ok(await tab.evaluate('window.repeats') > 0, 'the key auto-repeated');
    break;
  }
}

// Everything a scenario looks at, read in one go once the page has drawn its next frame, so
// that events queued by the last step (a dialog's close) have run.
const seen = `new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))
.then(() => {
  const field = (n) => document.getElementById('Text' + n);
  const focused = document.activeElement;
  const dialog = document.getElementById('failure');
  // What a field shows: the text drawn over it where there is one, else its own.
  const overlay = (n) => document.getElementById('Text' + n + '-elided');
  const drawn = (n) => overlay(n) && getComputedStyle(overlay(n)).display !== 'none';
  const rounded = (e) => { const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].map(Math.round).join(); };
  return {
    texts: Object.fromEntries([1, 2, 3, 4, 5].map((n) => ['Text' + n, field(n).value])),
    shown: Object.fromEntries([1, 2, 3, 4, 5].map((n) =>
      ['Text' + n, drawn(n) ? overlay(n).textContent : field(n).value])),
    // A text drawn over a field that is not in its place, or that does not fit.
    misdrawn: [1, 2, 3, 4, 5].filter((n) => drawn(n) && (rounded(overlay(n)) !== rounded(field(n))
      || overlay(n).scrollWidth > overlay(n).clientWidth)).map((n) => 'Text' + n),
    // A bubble shown for no focused field, not with its whole text, or not 2 pixels clear of
    // the window's edges, as the desktop's keeps.
    strayBubbles: [...document.querySelectorAll('.bubble:not([hidden])')].filter((b) => {
      const form = document.getElementById('Form1').getBoundingClientRect();
      const r = b.getBoundingClientRect();
      const clear = 2;
      return b.dataset.field !== focused?.id || b.textContent !== focused.value
        || r.left < form.left + clear || r.top < form.top + clear
        || r.right > form.right - clear || r.bottom > form.bottom - clear;
    }).map((b) => b.dataset.field),
    checked: [...document.querySelectorAll('input[type=radio]:checked')].map((o) => o.id),
    focus: focused ? focused.id : '',
    selected: focused instanceof HTMLInputElement
      ? focused.value.slice(focused.selectionStart, focused.selectionEnd) : '',
    dialog: dialog.open ? document.getElementById('failure-message').textContent : null,
    announced: document.getElementById('announcer').textContent,
    // How each result field says whether its result is out of date.
    results: Object.fromEntries([1, 2, 3].map((n) => ['Text' + n, {
      title: field(n).getAttribute('title'),
      description: field(n).getAttribute('aria-description'),
      color: getComputedStyle(field(n)).color,
      background: getComputedStyle(field(n)).backgroundColor,
      drawnColor: drawn(n) ? getComputedStyle(overlay(n)).color : null,
    }])),
  };
})`;

/**
 * The contrast ratio of two CSS colours 'rgb(r, g, b)', from 1 (alike) to 21.
 * @param {string} a
 * @param {string} b
 */
function contrast(a, b) {
  /** @param {string} colour */
  const luminance = (colour) => {
    const [r, g, b] = (colour.match(/\d+/g) ?? []).map((c) => {
      const v = Number(c) / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

/**
 * Whether a screenshot of the page around a field shows the field's whole text as a plain line
 * of it in the field's font draws it, on the colours of the bubble that holds it: that line is
 * drawn below the window, taken in a second screenshot and looked for in the first.
 * @param {import('./engines.mjs').Tab} tab
 * @param {string} id
 */
async function wholeTextInView(tab, id) {
  const page = `(() => {
    const box = document.getElementById(${JSON.stringify(id)});
    const r = box.getBoundingClientRect();
    return { left: r.left - 200, top: r.top - 60, width: r.width + 400, height: r.height + 120,
      innerWidth };
  })()`;
  const around = await tab.evaluate(page);
  const shot = readPng(await tab.screenshot());
  const scale = shot.width / around.innerWidth;
  /** @param {{ left: number, top: number, width: number, height: number }} r */
  const scaled = (r) => ({ left: r.left * scale, top: r.top * scale, width: r.width * scale,
    height: r.height * scale });
  const line = await tab.evaluate(`(() => {
    const box = document.getElementById(${JSON.stringify(id)});
    const bubble = document.querySelector('.bubble:not([hidden])');
    if (!bubble) return null;
    const font = getComputedStyle(box);
    const colours = getComputedStyle(bubble);
    const line = document.createElement('span');
    line.id = 'whole-text-reference';
    line.textContent = box.value;
    Object.assign(line.style, { position: 'fixed', left: '8px', top: (innerHeight - 30) + 'px',
      padding: '4px', whiteSpace: 'pre', fontFamily: font.fontFamily, fontSize: font.fontSize,
      fontWeight: font.fontWeight, fontStyle: font.fontStyle, lineHeight: font.lineHeight,
      letterSpacing: font.letterSpacing, background: colours.backgroundColor,
      color: colours.color });
    document.body.append(line);
    const r = line.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  })()`);
  if (!line) return false;
  const reference = readPng(await tab.screenshot());
  await tab.evaluate(`document.getElementById('whole-text-reference').remove()`);
  // Within a few levels a channel: WebKitGTK's pictures of one text differ by a level or two from
  // one place to another.
  return holds(crop(shot, scaled(around)), ink(crop(reference, scaled(line))), 8);
}

before(async () => {
  server = await serve(site);
  engine = await startEngine(engineName);
});

after(async () => {
  await engine?.quit();
  await server?.close();
});

describe(`${engineName}: scenarios`, () => {
  for (const scenario of scenarios) {
    const settings = settingsFor(scenario.width);
    test(scenario.name, { skip: cannot(engineName, settings) }, async () => {
      const tab = await tabFor(scenario.locale, settings);
      await tab.open(`${server.origin}/`, viewport(scenario.width));
      for (const step of scenario.steps) await run(tab, step);
      const state = await tab.evaluate(seen);
      if (scenario.texts) {
        for (const [field, text] of Object.entries(scenario.texts)) {
          assert.equal(state.texts[field], text, field);
        }
      }
      if (scenario.shown) {
        for (const [field, form] of Object.entries(scenario.shown)) {
          assert.match(state.shown[field], form, `${field} shows`);
        }
      }
      assert.deepEqual(state.misdrawn, [], 'texts drawn out of their field');
      assert.deepEqual(state.strayBubbles, [], 'bubbles not beside the focused field');
      for (const field of scenario.inView ?? []) {
        assert.ok(await wholeTextInView(tab, field), `${field}: the whole text is not in view`);
      }
      if (scenario.checked) assert.deepEqual(state.checked.sort(), [...scenario.checked].sort());
      if (scenario.focus !== undefined) assert.equal(state.focus, scenario.focus, 'focus');
      if (scenario.selected !== undefined) assert.equal(state.selected, scenario.selected);
      if (scenario.dialog !== undefined) assert.equal(state.dialog, scenario.dialog, 'dialog');
      if (scenario.announced !== undefined) assert.equal(state.announced, scenario.announced);
      if (scenario.stale) {
        for (const [field, seen] of Object.entries(state.results)) {
          /** @type {string | string[] | undefined} */
          const button = scenario.stale[field];
          /** @type {string | null} */
          const says = button
            ? `Calcolato con dati diversi da quelli attuali: premere di nuovo «${
              [button].flat().join('», poi «')}».` : null;
          /** @type {string} */
          const colour = button ? 'rgb(102, 102, 102)' : 'rgb(0, 0, 0)';
          assert.deepEqual([seen.title, seen.description, seen.color],
            [says, says, colour], `${field}: tooltip, description, colour`);
          if (seen.drawnColor) assert.equal(seen.drawnColor, colour, `${field} drawn over`);
          assert.ok(contrast(seen.color, seen.background) >= 4.5,
            `${field}: ${seen.color} on ${seen.background}`);
        }
      }
      if (tab.problems) assert.deepEqual(tab.problems(), [], 'errors in the page');
    });
  }
});

describe(`${engineName}: layout`, () => {
  // The window's rectangles in CSS pixels, written out here from the design's twips ÷ 15, so
  // that a slip in the page's geometry shows. Options stand inside their frame.
  const rectangles = {
    Text3: [344, 16, 67, 25],
    Text2: [424, 16, 73, 27],
    Command1: [24, 208, 75, 33],
    Command2: [248, 368, 65, 33],
    Text1: [240, 416, 81, 25],
    'Label1(0)': [424, 48, 73, 33],
    Frame2: [16, 24, 89, 169],
    Image1: [16, 488, 374, 115],
    Option10: [16 + 8, 24 + 24, 73, 17],
    Option1: [224 + 8, 72 + 72, 81, 25],
  };

  test('desktop: the controls stand at the window\'s rectangles', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(`(() => {
      const form = document.getElementById('Form1').getBoundingClientRect();
      const box = (id) => {
        const element = document.getElementById(id);
        const shown = element.type === 'radio' ? element.labels[0] : element;
        const r = shown.getBoundingClientRect();
        return [r.left - form.left, r.top - form.top, r.width, r.height].map(Math.round);
      };
      return Object.fromEntries(${JSON.stringify(Object.keys(rectangles))}
        .map((id) => [id, box(id)]));
    })()`);
    assert.deepEqual(found, rectangles);
  });

  // The window's rounded outlines draw arcs of 10 pixels along their 2-pixel line's middle: a
  // border's radius is its outer edge's, 11 pixels; the power factors' outline is square.
  test('desktop: the outlines\' corners are the window\'s', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    assert.deepEqual(await tab.evaluate(`['Shape1(1)', 'Shape1(0)', 'Shape3'].map((id) => {
      const style = getComputedStyle(document.getElementById(id));
      return [style.borderTopLeftRadius, style.borderBottomRightRadius, style.borderTopWidth];
    })`), [['11px', '11px', '2px'], ['11px', '11px', '2px'], ['0px', '0px', '2px']]);
  });

  // The field moved down a pixel at a time, its wrapped bubble goes under it while it fits 2
  // pixels clear of the drawing's bottom, then over it, never nearer to an edge.
  test('desktop: a wrapped bubble stays 2 pixels clear of the drawing wherever its field is',
    async () => {
      const tab = await tabFor('it-IT');
      await tab.open(`${server.origin}/`, viewport('desktop'));
      await run(tab, ['paste', 'Text1', '7'.repeat(404)]);
      const found = await tab.evaluate(`(async () => {
        const field = document.getElementById('Text1');
        const form = document.getElementById('Form1').getBoundingClientRect();
        const top = field.offsetTop;
        const near = [];
        const sides = new Set();
        for (let down = 0; down <= 180; down += 1) {
          field.style.top = (top + down) + 'px';
          field.dispatchEvent(new Event('input', { bubbles: true }));
          await new Promise((resolve) => requestAnimationFrame(resolve));
          const bubble = document.querySelector('.bubble:not([hidden])');
          if (!bubble) { near.push(down + ': none'); continue; }
          const r = bubble.getBoundingClientRect();
          const f = field.getBoundingClientRect();
          sides.add(r.top >= f.bottom ? 'under' : 'over');
          // To the pixel: offsetHeight, by which the page places it, rounds the bubble's height.
          if (Math.round(r.top) < form.top + 2 || Math.round(r.bottom) > form.bottom - 2) {
            near.push(down + ': ' + Math.round(r.top - form.top) + '-' + Math.round(r.bottom - form.top));
          }
        }
        return { near, sides: [...sides] };
      })()`);
      assert.deepEqual(found, { near: [], sides: ['under', 'over'] });
    });

  test('desktop: each caption on as many lines as in the window', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(captionLines);
    assert.equal(found.layout, 'drawing');
    assert.equal(Object.keys(found.lines).length, 27);
    assert.deepEqual(found.lines, windowLines(found.lines));
  });

  // Every control and what the task layout must give it, in the page's own coordinates.
  const taskLayout = `document.fonts.ready.then(() => {
    const controls = [...document.querySelectorAll('main input, main button')];
    const boxOf = (e) => (e.type === 'radio' ? e.labels[0] : e).getBoundingClientRect();
    const boxes = controls.map(boxOf);
    const fields = [...document.querySelectorAll('input[type=text]')];
    return {
      layout: document.documentElement.dataset.layout,
      viewport: [innerWidth, innerHeight],
      sideways: document.documentElement.scrollWidth > innerWidth,
      small: controls.filter((e, i) => boxes[i].height < 44 || boxes[i].width < 44).map((e) => e.id),
      smallFont: fields.filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id),
      notDecimal: fields.filter((e) => e.inputMode !== 'decimal').map((e) => e.id),
      widest: Math.max(...boxes.map((r) => r.width)),
      bottom: Math.max(...boxes.map((r) => r.bottom + scrollY)),
      // Each control after the one before it in reading order: to its right or below it.
      backwards: controls.filter((e, i) => i > 0 && boxes[i].left < boxes[i - 1].right - 1
        && boxes[i].top < boxes[i - 1].bottom - 1).map((e) => e.id),
      order: controls.map((e) => e.id),
      // Each group's options as one row of segments.
      wrapped: [...document.querySelectorAll('fieldset')].filter((f) => new Set([...f.querySelectorAll(
        'label')].map((l) => Math.round(l.getBoundingClientRect().top))).size > 1)
        .map((f) => f.querySelector('legend').textContent),
    };
  })`;
  const taskOrder = ['Option1', 'Option2', 'Option10', 'Option11', 'Option12', 'Option13',
    'Option14', 'Option3', 'Option4', 'Option5', 'Option6', 'Option7', 'Option8', 'Option9',
    'Text2', 'Command5', 'Command6', 'Command1', 'Text3', 'Command3', 'Text4', 'Text5',
    'Command2', 'Text1', 'Command7'];
  /** @type {[import('./scenarios.mjs').Width, number][]} the size and its widest control */
  const taskSizes = [['portrait', 480], ['portrait 390', 480], ['landscape', 480],
    ['tablet', 480], ['phone', 480]];
  for (const [width, widest] of taskSizes) {
    const { screens } = sizes[width];
    const settings = settingsFor(width);
    const size = viewport(width);
    const name = `${width} ${size.width} × ${size.height}${settings.touch ? ', touch' : ''}: the `
      + `task layout, in reading order, within ${screens} screen${screens > 1 ? 's' : ''}, 44 px `
      + 'targets, 16 px decimal fields';
    test(name, { skip: cannot(engineName, settings) }, async (t) => {
      const tab = await tabFor('it-IT', settings);
      await tab.open(`${server.origin}/`, size);
      const found = await tab.evaluate(taskLayout);
      // WebKitGTK's window is no narrower than about 450 px: it shows the same heights wider.
      t.diagnostic(`viewport ${found.viewport.join(' × ')}: the lowest control's bottom at `
        + `${Math.round(found.bottom)} px, the widest control ${Math.round(found.widest)} px`);
      assert.equal(found.viewport[1], size.height);
      assert.ok(found.bottom <= screens * size.height, `bottom at ${found.bottom}`);
      assert.ok(found.widest <= widest, `a control ${found.widest} px wide`);
      assert.deepEqual({ ...found, viewport: undefined, bottom: undefined, widest: undefined }, {
        layout: 'task', viewport: undefined, bottom: undefined, widest: undefined,
        sideways: false, small: [], smallFont: [], notDecimal: [], backwards: [],
        order: taskOrder, wrapped: [],
      });
    });
  }

  /**
   * The ids the focus goes through, pressing Tab from the control of `start`.
   * @param {import('./engines.mjs').Tab} tab
   * @param {string} start
   * @param {number} count
   */
  async function tabbing(tab, start, count) {
    await tab.evaluate(`document.getElementById(${JSON.stringify(start)}).focus()`);
    const ids = [];
    for (let i = 0; i < count; i += 1) {
      await tab.press('Tab');
      ids.push(await tab.evaluate('document.activeElement.id'));
    }
    return ids;
  }

  test('Tab goes in the window\'s tab order in the drawing, in the task order otherwise, and '
    + 'a change of layout keeps the focus and the texts', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    assert.deepEqual(await tabbing(tab, 'Command1', 13), ['Text2', 'Text3', 'Command3',
      'Command5', 'Command6', 'Command7', 'Text5', 'Option3', 'Option2', 'Option11', 'Text1',
      'Text4', 'Command2']);
    await run(tab, ['type', 'Text3', '5']);
    await tab.resize({ width: 520, height: 700 });
    await waitUntil((source) => tab.evaluate(source),
      'document.documentElement.dataset.layout === "task"');
    assert.deepEqual(await tab.evaluate(`[document.activeElement.id,
      document.getElementById('Text3').value]`), ['Text3', '5']);
    assert.deepEqual(await tabbing(tab, 'Option2', 13), ['Option11', 'Option3', 'Text2',
      'Command5', 'Command6', 'Command1', 'Text3', 'Command3', 'Text4', 'Text5', 'Command2',
      'Text1', 'Command7']);
    await tab.resize(viewport('desktop'));
    await waitUntil((source) => tab.evaluate(source),
      'document.documentElement.dataset.layout === "drawing"');
    assert.deepEqual(await tabbing(tab, 'Text5', 2), ['Option3', 'Option2']);
  });

  test('a large minimum font size gets the task layout at a desktop\'s width, nothing '
    + 'overlapping', { skip: cannot(engineName, { minimumFontSize: 20 }) }, async () => {
    const tab = await tabFor('it-IT', { minimumFontSize: 20 });
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(`document.fonts.ready.then(() => {
      const shown = [...document.querySelectorAll('#Form1 > label, #Form1 > input, '
        + '#Form1 > button, fieldset > label, legend')];
      const boxes = shown.map((e) => e.getBoundingClientRect());
      const overlapping = [];
      boxes.forEach((a, i) => boxes.forEach((b, j) => {
        if (i < j && a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1
          && b.top < a.bottom - 1) overlapping.push(shown[i].id + ' ' + shown[j].id);
      }));
      return { layout: document.documentElement.dataset.layout, overlapping,
        label: Math.round(document.getElementById('Label3').getBoundingClientRect().height) };
    })`);
    assert.deepEqual({ ...found, label: found.label >= 20 }, { layout: 'task', overlapping: [],
      label: true });
  });
});

// The task layout on the narrowest phones and under large text: nothing wider than the screen,
// no caption cut or drawn over another caption or control, and the failure report inside the
// screen. WebKitGTK has no window narrower than about 450 px, no touch screen, no minimum font
// size and no zoom of the text here.
describe(`${engineName}: reflow`, () => {
  const reflowed = `document.fonts.ready
  .then(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))))
  .then(() => {
    const root = document.documentElement;
    const inside = (a, b) => a.left >= b.left - 1 && a.right <= b.right + 1 && a.top >= b.top - 1
      && a.bottom <= b.bottom + 1;
    // Neighbouring segments share a 1 px edge.
    const overlap = (a, b) => a.left < b.right - 2 && b.left < a.right - 2 && a.top < b.bottom - 2
      && b.top < a.bottom - 2;
    const range = document.createRange();
    // A segment shows the last part of its caption: "0,95" of "Cosfi 0,95".
    const textOf = (e) => {
      range.selectNodeContents(e.querySelector(':scope > span')?.lastChild ?? e);
      return range.getBoundingClientRect();
    };
    const name = (e) => e.id || e.htmlFor || e.textContent.trim();
    const captions = [...document.querySelectorAll('#Form1 > label, #Form1 > button, '
      + 'fieldset > label, legend')];
    const texts = captions.map(textOf);
    const controls = [...document.querySelectorAll('#Form1 > input, #Form1 > button, '
      + 'fieldset > label')];
    const boxes = controls.map((e) => e.getBoundingClientRect());
    const overlapping = [];
    captions.forEach((caption, i) => {
      texts.forEach((other, j) => {
        if (i < j && overlap(texts[i], other)) overlapping.push(name(caption) + ' ' + name(captions[j]));
      });
      controls.forEach((control, j) => {
        if (control !== caption && !caption.contains(control) && overlap(texts[i], boxes[j])) {
          overlapping.push(name(caption) + ' ' + name(control));
        }
      });
    });
    controls.forEach((control, i) => boxes.forEach((other, j) => {
      if (i < j && overlap(boxes[i], other)) overlapping.push(name(control) + ' ' + name(controls[j]));
    }));
    return {
      layout: root.dataset.layout,
      sideways: root.scrollWidth > root.clientWidth,
      // A caption that spills out of its control: cut, or drawn outside it.
      spilled: captions.filter((e, i) => !inside(texts[i], e.getBoundingClientRect())).map(name),
      overlapping,
      offScreen: controls.filter((e, i) => boxes[i].left < -1 || boxes[i].right > root.clientWidth + 1)
        .map(name),
      // A unit that its label draws at its field's end, out of the field.
      unitsOutside: [...document.querySelectorAll('#Form1 > label[data-unit]')].filter((label) => {
        const unit = getComputedStyle(label, '::after');
        if (unit.content === 'none' || unit.content === 'normal') return false;
        const field = document.getElementById(label.htmlFor).getBoundingClientRect();
        const right = label.getBoundingClientRect().right - parseFloat(unit.right);
        return right > field.right + 1 || right - parseFloat(unit.width) < field.left - 1;
      }).map((label) => label.htmlFor),
      // The options of each group in each row, for groups on more than one row.
      rows: Object.fromEntries([...document.querySelectorAll('fieldset')].map((f) => {
        const tops = [...f.querySelectorAll('label')].map((l) => Math.round(l.getBoundingClientRect().top));
        return [f.querySelector('legend').textContent,
          [...new Set(tops)].map((top) => tops.filter((t) => t === top).length)];
      }).filter(([, rows]) => rows.length > 1)),
    };
  })`;
  // The failure report, open, and whatever of it leaves the screen or is cut.
  const report = `new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))).then(() => {
    const root = document.documentElement;
    const dialog = document.getElementById('failure');
    const box = dialog.getBoundingClientRect();
    const parts = [...dialog.querySelectorAll('h2, p, button')];
    return {
      open: dialog.open,
      width: Math.round(box.width),
      inScreen: box.left >= 0 && box.right <= root.clientWidth && box.top >= 0
        && box.bottom <= innerHeight,
      cut: dialog.scrollWidth > dialog.clientWidth
        || parts.some((e) => e.scrollWidth > e.clientWidth + 1),
      sideways: root.scrollWidth > root.clientWidth,
    };
  })`;

  /** @type {[string, { width: number, height: number }, import('./engines.mjs').Settings,
   *   Record<string, number[]> | null][]} the case, its viewport, its settings, and where the
   *   rows of segments are known, the options in each */
  const cases = [
    ['320 × 568', { width: 320, height: 568 }, { touch: true }, { Cosfi: [4, 3] }],
    ['360 × 560, a minimum font size of 32 px', { width: 360, height: 560 },
      { touch: true, minimumFontSize: 32 }, null],
    ['320 × 568, a minimum font size of 32 px', { width: 320, height: 568 },
      { touch: true, minimumFontSize: 32 }, null],
    ['740 × 360, a minimum font size of 32 px', { width: 740, height: 360 },
      { touch: true, minimumFontSize: 32 }, null],
    ['360 × 560, the text zoomed to 200 %', { width: 360, height: 560 },
      { touch: true, textZoom: 200 }, null],
    ['320 × 568, the text zoomed to 200 %', { width: 320, height: 568 },
      { touch: true, textZoom: 200 }, null],
    ['740 × 360, the text zoomed to 200 %', { width: 740, height: 360 },
      { touch: true, textZoom: 200 }, null],
  ];
  for (const [name, size, settings, rows] of cases) {
    test(`${name}: no sideways scrolling, nothing cut or overlapping, the report in the screen`,
      { skip: cannot(engineName, settings) }, async () => {
        const tab = await tabFor('it-IT', settings);
        await tab.open(`${server.origin}/`, size);
        const found = await tab.evaluate(reflowed);
        assert.deepEqual({ ...found, rows: rows ? found.rows : undefined }, {
          layout: 'task', sideways: false, spilled: [], overlapping: [], offScreen: [],
          unitsOutside: [], rows: rows ?? undefined,
        });
        // A message with long words, in a report narrower than the screen.
        await run(tab, ['paste', 'Text2', '4\u200b600']);
        await run(tab, ['click', 'Command6']);
        const shown = await tab.evaluate(report);
        assert.deepEqual({ ...shown, width: shown.width <= size.width - 16 },
          { open: true, width: true, inScreen: true, cut: false, sideways: false },
          `the report, ${shown.width} px wide`);
      });
  }
});

describe(`${engineName}: the task layout under a finger and a phone's keyboard`, () => {
  const touch = { touch: true };
  const phone = { width: 360, height: 640 };
  // The focus on a button, so that the next tap into a field is a first one.
  /** @type {import('./scenarios.mjs').Step} */
  const away = ['focus', 'Command1'];

  /** @type {[string, import('./scenarios.mjs').Step[], string, string][]} */
  const taps = [
    ['the cross-section\'s initial 1', [], 'Text5', '4'],
    ['a length typed before', [['type', 'Text4', '25']], 'Text4', '30'],
    ['the power\'s 0 after its Clear', [['type', 'Text2', '7'], ['click', 'Command5']], 'Text2',
      '4600'],
  ];
  for (const [name, before, field, typed] of taps) {
    test(`a tap at the end of ${name}, then digits, replace it; a second tap places the caret`,
      { skip: cannot(engineName, touch) }, async () => {
        const tab = await tabFor('it-IT', touch);
        await tab.open(`${server.origin}/`, phone);
        for (const step of [...before, away]) await run(tab, step);
        await tab.tap(field);
        await tab.type(typed);
        const value = `document.getElementById(${JSON.stringify(field)}).value`;
        assert.equal(await tab.evaluate(value), typed);
        await tab.tap(field);
        await tab.type('0');
        assert.equal(await tab.evaluate(value), `${typed}0`);
      });
  }

  // A click in the middle of the field, after its text: only the task layout selects it.
  for (const [size, replaced] of /** @type {const} */ ([['phone', true], ['desktop', false]])) {
    test(`${size}: a click into the cross-section ${replaced ? 'selects its text' : 'places the caret'}`,
      async () => {
        const tab = await tabFor('it-IT');
        await tab.open(`${server.origin}/`, viewport(size));
        await tab.click('Text5');
        await tab.type('4');
        assert.equal(await tab.evaluate(`document.getElementById('Text5').value`),
          replaced ? '4' : '14');
      });
  }

  // WebKitGTK, with no touch screen, clicks at its narrowest width with these heights.
  const touches = !cannot(engineName, touch);
  for (const size of [{ width: 360, height: 560 }, { width: 320, height: 568 }]) {
    test(`${size.width} × ${size.height}: the drop ${touches ? 'tapped' : 'clicked'} for is `
      + 'brought into view', async () => {
        const tab = await tabFor('it-IT', touches ? touch : {});
        await tab.open(`${server.origin}/`, size);
        for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([
          ['type', 'Text3', '20'], ['type', 'Text4', '25'], ['type', 'Text5', '2,5'], away])) {
          await run(tab, step);
        }
        const seenOf = `new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))
          .then(() => { const r = document.getElementById('Text1').getBoundingClientRect();
            return { top: r.top, bottom: r.bottom, height: innerHeight,
              text: document.getElementById('Text1').value }; })`;
        const before = await tab.evaluate(seenOf);
        assert.ok(before.bottom > before.height, 'the drop is below the screen before the command');
        await (touches ? tab.tap('Command2') : tab.click('Command2'));
        const after = await tab.evaluate(seenOf);
        assert.equal(after.text, '3,3095652173913');
        assert.ok(after.top >= 0 && after.bottom <= after.height,
          `the drop from ${after.top} to ${after.bottom} of ${after.height}`);
      });
  }

  test('the keyboard\'s action key goes to the next step of the work and runs nothing',
    async () => {
      const tab = await tabFor('it-IT');
      await tab.open(`${server.origin}/`, viewport('phone'));
      for (const [from, to] of [['Text2', 'Command6'], ['Text3', 'Text4'], ['Text4', 'Text5'],
        ['Text5', 'Command2']]) {
        await run(tab, ['focus', from]);
        await run(tab, ['press', 'Enter']);
        const state = await tab.evaluate(seen);
        assert.deepEqual([state.focus, state.selected], [to, to.startsWith('Text') ? '1' : ''],
          `Enter in ${from}`);
        assert.equal(await tab.evaluate(`document.getElementById(${JSON.stringify(from)})
          .getAttribute('enterkeyhint')`), 'next');
        assert.deepEqual([state.texts, state.dialog], [start, null], `Enter in ${from}`);
      }
    });

  test('the action key held in the cross-section goes to Calcola CDT and presses nothing',
    async () => {
      const tab = await tabFor('it-IT');
      await tab.open(`${server.origin}/`, viewport('phone'));
      for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['focus', 'Text5'],
        ['hold', 'Enter']])) await run(tab, step);
      const state = await tab.evaluate(seen);
      assert.deepEqual([state.focus, state.texts, state.dialog], ['Command2', start, null]);
    });

  test('under the length the system chosen says what length to type', async () => {
    const tab = await tabFor('it-IT');
    // The lines shown under the length.
    const note = `[...document.querySelectorAll('.system-note[data-of="Text4"]')]
      .filter((note) => note.getClientRects().length).map((note) => note.innerText.trim())
      .join(' ') || null`;
    await tab.open(`${server.origin}/`, viewport('phone'));
    assert.equal(await tab.evaluate(note), null, 'Trifase');
    await run(tab, ['click', 'Option1']);
    assert.match(await tab.evaluate(note), /^In Monofase: .*andata e ritorno/);
    await run(tab, ['click', 'Option2']);
    assert.equal(await tab.evaluate(note), null, 'Trifase again');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    await run(tab, ['click', 'Option1']);
    assert.equal(await tab.evaluate(note), null, 'the drawing shows the window\'s controls only');
  });

  test('each field shows its unit in the task layout, none in the drawing', async () => {
    const tab = await tabFor('it-IT');
    const units = `[1, 2, 3, 4, 5].map((n) => {
      const label = document.getElementById('Text' + n).labels[0];
      const content = getComputedStyle(label, '::after').content;
      // Without its alternative text, which keeps the unit out of the field's name; Firefox
      // gives the attribute's name, Chromium its value.
      return content === 'none' || content === 'normal' ? null : content.split(' / ')[0]
        .replace('attr(data-unit)', JSON.stringify(label.dataset.unit));
    })`;
    await tab.open(`${server.origin}/`, viewport('phone'));
    assert.deepEqual(await tab.evaluate(units), ['"%"', '"W"', '"A"', '"m"', '"mm²"']);
    await tab.open(`${server.origin}/`, viewport('desktop'));
    assert.deepEqual(await tab.evaluate(units), [null, null, null, null, null]);
  });

  test('a result out of date says why under it until it is current again, and a screen reader '
    + 'is told once, not at each keystroke', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('phone'));
    // The lines added to the live region since the last look.
    await tab.evaluate(`(() => { window.told = [];
      new MutationObserver((records) => { for (const r of records) {
        for (const node of r.addedNodes) window.told.push(node.textContent);
      } }).observe(document.getElementById('announcer'), { childList: true }); })()`);
    const current = `new Promise((resolve) => setTimeout(resolve)).then(() => {
      const field = document.getElementById('Text3');
      const note = document.querySelector('.out-of-date-note[data-of="Text3"]');
      const says = field.getAttribute('aria-description');
      const told = window.told.filter((line) => line === 'Corrente Ampere: ' + says).length;
      window.told = [];
      return { says, shown: note.getClientRects().length ? note.textContent : null, told };
    })`;
    for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['type', 'Text2', '460'],
      ['click', 'Command6'], ['click', 'Option10']])) await run(tab, step);
    const stale = await tab.evaluate(current);
    assert.match(stale.says, /«Calcola Corrente»/);
    assert.deepEqual(stale, { says: stale.says, shown: stale.says, told: 1 });
    await run(tab, ['click', 'Option11']);
    assert.deepEqual(await tab.evaluate(current), { says: null, shown: null, told: 0 });
    // Typed over, the power makes the current out of date at its first digit; it is said once
    // the field is left.
    await run(tab, ['type', 'Text2', '920']);
    assert.deepEqual(await tab.evaluate(current), { says: stale.says, shown: stale.says, told: 0 });
    await run(tab, ['press', 'Tab']);
    assert.deepEqual(await tab.evaluate(current), { says: stale.says, shown: stale.says, told: 1 });
  });
});

describe(`${engineName}: colours`, () => {
  // Each text's contrast with the background it stands on, the first opaque one of its box or
  // of the boxes around it, by the relative luminance of sRGB.
  const contrasts = `(() => {
    const rgb = (colour) => colour.match(/[\\d.]+/g).map(Number);
    const backgroundOf = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = rgb(getComputedStyle(e).backgroundColor);
        if (colour.length < 4 || colour[3] === 1) return colour;
      }
      return [255, 255, 255];
    };
    const luminance = (colour) => colour.slice(0, 3).map((c) => c / 255)
      .map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
      .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    const texts = document.querySelectorAll('#Form1 > label, #Form1 > input, #Form1 > button, '
      + 'fieldset > label > span, legend');
    return {
      layout: document.documentElement.dataset.layout,
      dark: matchMedia('(prefers-color-scheme: dark)').matches,
      page: getComputedStyle(document.documentElement).backgroundColor,
      power: getComputedStyle(document.getElementById('Text2')).backgroundColor,
      outOfDate: [...document.querySelectorAll('input.out-of-date')].map((e) => e.id).sort(),
      // An out-of-date result's text and a current field's.
      greyed: ['Text3', 'Text4'].map((id) => getComputedStyle(document.getElementById(id)).color),
      ratios: Object.fromEntries([...texts].map((e) => {
        const [a, b] = [luminance(rgb(getComputedStyle(e).color)), luminance(backgroundOf(e))];
        return [e.id || e.parentElement.htmlFor || e.textContent,
          Math.round(100 * (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)) / 100];
      })),
    };
  })()`;

  for (const dark of [true, false]) {
    test(`the task layout's ${dark ? 'dark' : 'light'} palette: every text at least 4.5 : 1`,
      async () => {
        const tab = await tabFor('it-IT', { dark });
        await tab.open(`${server.origin}/`, viewport('portrait 390'));
        // The checked segments too, and three results worked out before another system.
        for (const command of ['Command6', 'Command1', 'Command2']) {
          await run(tab, ['click', command]);
        }
        await run(tab, ['click', 'Option1']);
        const found = await tab.evaluate(contrasts);
        assert.deepEqual([found.layout, found.dark], ['task', dark]);
        assert.deepEqual(found.outOfDate, ['Text1', 'Text2', 'Text3']);
        assert.notEqual(found.greyed[0], found.greyed[1], 'an out-of-date result reads as current');
        assert.equal(Object.keys(found.ratios).length, 33);
        const low = Object.entries(found.ratios).filter(([, ratio]) => ratio < 4.5);
        assert.deepEqual(low, []);
        if (dark) {
          assert.notEqual(found.page, 'rgb(255, 255, 255)');
          // The power field keeps its green, darker.
          const [r, g, b] = found.power.match(/\d+/g).map(Number);
          assert.ok(g > r && g > b, found.power);
        }
      });
  }

  // The focused control's ring, the colours of the segment it is, and the page's ground.
  const focusRing = `new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))
  .then(() => {
    const focused = document.activeElement;
    const shown = focused.type === 'radio' ? focused.labels[0] : focused;
    const style = getComputedStyle(shown);
    return {
      id: focused.id,
      visible: focused.matches(':focus-visible'),
      ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0
        ? style.outlineColor : null,
      // A segment's edge is a shadow's line around it.
      filled: [style.backgroundColor, style.boxShadow],
      page: getComputedStyle(document.documentElement).backgroundColor,
    };
  })`;

  /**
   * How far apart two CSS colours 'rgb(r, g, b)' are, in channel levels.
   * @param {string} a
   * @param {string} b
   */
  const distance = (a, b) => {
    const [x, y] = [a, b].map((colour) => (colour.match(/\d+/g) ?? []).slice(0, 3).map(Number));
    return Math.hypot(...x.map((c, i) => c - y[i]));
  };

  for (const dark of [false, true]) {
    test(`the task layout's ${dark ? 'dark' : 'light'} focus ring: only where the focus is shown, `
      + 'unlike a checked segment, at least 3 : 1 on the page', { skip: engineName === 'webkit'
      && 'a Tab that WebKitWebDriver sends does not make the focus visible (:focus-visible)' },
    async () => {
      const tab = await tabFor('it-IT', { dark });
      await tab.open(`${server.origin}/`, viewport('portrait 390'));
      // From the voltage's checked option to the power factor's, then from a field to its Clear.
      await run(tab, ['focus', 'Option11']);
      await run(tab, ['press', 'Tab']);
      const segment = await tab.evaluate(focusRing);
      await run(tab, ['focus', 'Text2']);
      await run(tab, ['press', 'Tab']);
      const button = await tab.evaluate(focusRing);
      await run(tab, ['click', 'Command6']);
      const clicked = await tab.evaluate(focusRing);
      assert.deepEqual([clicked.visible, clicked.ring], [false, null], `${clicked.id} clicked`);
      assert.deepEqual([segment.id, segment.visible, button.id, button.visible],
        ['Option3', true, 'Command5', true]);
      for (const focused of [segment, button]) {
        assert.ok(focused.ring, `${focused.id}: no ring`);
        assert.ok(contrast(focused.ring, focused.page) >= 3,
          `${focused.id}: ${focused.ring} on ${focused.page}`);
        for (const colour of segment.filled) {
          assert.ok(distance(focused.ring, colour) > 100,
            `${focused.id}: its ring ${focused.ring} beside a checked segment's ${colour}`);
        }
      }
    });
  }

  /** @param {string} hex '#rrggbb' */
  const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;

  // As drawn: the banner's ground taken from a screenshot at its top left corner, and its most
  // contrasting pixel in the half where its lettering stands.
  for (const dark of [false, true]) {
    test(`the task layout's ${dark ? 'dark' : 'light'} banner on the page's own ground, lettered `
      + `at least 4.5 : 1${dark ? ', and the splash and the maskable icon on that ground' : ''}`,
    async () => {
      const tab = await tabFor('it-IT', { dark });
      await tab.open(`${server.origin}/`, viewport('portrait 390'));
      const place = await tab.evaluate(`new Promise((resolve) => {
        const banner = document.getElementById('Image1');
        banner.scrollIntoView();
        const drawn = () => performance.getEntriesByType('resource')
          .some((e) => /banner(-dark)?\\.svg$/.test(e.name) && e.responseEnd > 0) && banner.complete;
        const look = () => {
          if (!drawn()) return setTimeout(look, 20);
          requestAnimationFrame(() => requestAnimationFrame(() => {
            const r = banner.getBoundingClientRect();
            resolve({ left: r.left, top: r.top, width: r.width, height: r.height, innerWidth,
              page: getComputedStyle(document.documentElement).backgroundColor });
          }));
        };
        look();
      })`);
      const shot = readPng(await tab.screenshot());
      const scale = shot.width / place.innerWidth;
      const banner = crop(shot, { left: (place.left + 2) * scale, top: (place.top + 2) * scale,
        width: (place.width - 4) * scale, height: (place.height - 4) * scale });
      /** @param {number} x @param {number} y */
      const pixel = (x, y) => {
        const at = (y * banner.width + x) * 4;
        return `rgb(${banner.pixels[at]}, ${banner.pixels[at + 1]}, ${banner.pixels[at + 2]})`;
      };
      const ground = pixel(0, 0);
      let lettering = 1;
      for (let y = 0; y < banner.height; y += 1) {
        for (let x = 0; x < banner.width / 2; x += 1) {
          lettering = Math.max(lettering, contrast(pixel(x, y), ground));
        }
      }
      assert.ok(contrast(ground, place.page) < 1.1, `the banner's ground ${ground} on ${place.page}`);
      assert.ok(lettering >= 4.5, `its lettering at most ${lettering.toFixed(2)} : 1`);
      if (dark) {
        const splash = await tab.evaluate(`Promise.all([
          fetch('manifest.webmanifest').then((r) => r.json()).then((m) => m.background_color),
          new Promise((resolve) => {
            const icon = new Image();
            icon.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = canvas.height = 1;
              const context = canvas.getContext('2d');
              context.drawImage(icon, 0, 0, 1, 1, 0, 0, 1, 1);
              const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
              resolve('rgb(' + [r, g, b].join(', ') + ')');
            };
            icon.src = 'icon-maskable-512.png';
          })])`);
        assert.ok(contrast(rgb(splash[0]), place.page) < 1.1, `the splash ${splash[0]}`);
        assert.ok(contrast(splash[1], place.page) < 1.1, `the maskable icon's margin ${splash[1]}`);
      }
    });
  }

  test('under a dark colour scheme the drawing keeps the window\'s light design', async () => {
    const tab = await tabFor('it-IT', { dark: true });
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(contrasts);
    assert.deepEqual([found.layout, found.dark, found.page, found.power],
      ['drawing', true, 'rgb(255, 255, 255)', 'rgb(192, 255, 192)']);
  });
});

describe(`${engineName}: safety and accessibility`, () => {
  // The page as served reads as under Italian settings before its script runs; the script
  // writes the user's separator in place of the decimal commas alone.
  test('the tooltips write k and the resistivity as the settings do', async () => {
    const factors = (/** @type {string} */ point) =>
      `k = 1${point}73 per Trifase, k = 1 per Monofase`;
    for (const [locale, point] of [['it-IT', ','], ['en-US', '.'], ['ar-EG', '\u066B']]) {
      const tab = await tabFor(locale);
      await tab.open(`${server.origin}/`, viewport('desktop'));
      const titles = await tab.evaluate(`fetch('/').then((r) => r.text()).then((html) => {
        const served = new DOMParser().parseFromString(html, 'text/html');
        const titles = (d) => ['Command1', 'Command2'].map((id) => d.getElementById(id).title);
        return { served: titles(served), shown: titles(document) };
      })`);
      const expected = (/** @type {string} */ p) => [
        `Potenza Watt = Tensione × Corrente Ampere × Cosfi × k\n${factors(p)}`,
        `CDT percentuale = 100 × k × Corrente Ampere × R ÷ Tensione\nR = 0${p}022 Ω·mm²/m × `
          + `Lunghezza linea ÷ Sezione linea mmq\n${factors(p)}; il Cosfi non entra nel calcolo`,
      ];
      assert.deepEqual(titles, { served: expected(','), shown: expected(point) }, locale);
    }
  });

  test('every request stays on the site\'s origin, and nothing is stored', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(`(() => ({
      foreign: performance.getEntriesByType('resource').map((e) => e.name)
        .filter((url) => !url.startsWith(location.origin + '/')),
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
    }))()`);
    assert.deepEqual(found, { foreign: [], cookies: '', local: 0, session: 0 });
    assert.ok(server.state.requests.length > 0);
  });

  for (const width of /** @type {const} */ (['desktop', 'phone'])) {
    test(`axe-core finds no violation at ${width} width, the dialog open`, async () => {
      const tab = await tabFor('it-IT');
      await tab.open(`${server.origin}/`, viewport(width));
      // The current worked out for 460 W is out of date once the power is "x".
      await run(tab, ['type', 'Text2', '460']);
      await run(tab, ['click', 'Command6']);
      await run(tab, ['type', 'Text2', 'x']);
      await run(tab, ['click', 'Command6']);
      await tab.evaluate(`(() => { ${axeSource}
; return typeof axe; })()`);
      const violations = await tab.evaluate(`axe.run(document).then((r) => r.violations
        .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`);
      assert.deepEqual(violations, []);
    });
  }

  test('the names screen readers give', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const found = await tab.evaluate(`(() => ({
      fields: [1, 2, 3, 4, 5].map((n) => document.getElementById('Text' + n).labels[0].textContent),
      groups: [...document.querySelectorAll('fieldset')].map((f) =>
        f.querySelector('legend').textContent + ': ' + [...f.querySelectorAll('input')]
          .map((o) => o.labels[0].textContent).join(', ')),
      clears: [3, 5, 7].map((n) => document.getElementById('Command' + n).title),
      drawnOver: [1, 2, 3, 4, 5].map((n) =>
        document.getElementById('Text' + n + '-elided').getAttribute('aria-hidden')),
      dialog: document.getElementById('failure').getAttribute('role'),
      live: document.getElementById('announcer').getAttribute('aria-live'),
      lang: document.documentElement.lang,
    }))()`);
    assert.deepEqual(found, {
      fields: ['CDT percentuale', 'Potenza Watt', 'Corrente Ampere', 'Lunghezza linea',
        'Sezione linea mmq'],
      groups: ['Cosfi: Cosfi 1, Cosfi 0,95, Cosfi 0,9, Cosfi 0,85, Cosfi 0,8, Cosfi 0,7, '
        + 'Cosfi 0,6', 'Sistema: Trifase, Monofase',
        'Tensione: 400 V, 230 V, 110 V, 24 V, 12 V'],
      clears: ['Riporta a 0 Corrente Ampere', 'Riporta a 0 Potenza Watt',
        'Svuota CDT percentuale'],
      drawnOver: ['true', 'true', 'true', 'true', 'true'],
      dialog: 'alertdialog',
      live: 'polite',
      lang: 'it',
    });
  });
  test('the page blocks inline script, and its own run under its policy', async () => {
    const tab = await tabFor('it-IT');
    await tab.open(`${server.origin}/`, viewport('desktop'));
    const blocked = await tab.evaluate(`new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective),
        { once: true });
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true';
      document.body.append(script);
      setTimeout(() => resolve(window.inlineRan ? 'ran' : 'no report'), 2000);
    })`);
    assert.match(blocked, /^script-src/);
  });
});

describe(`${engineName}: start`, () => {
  // Each case on a host of its own, so that no service worker of another serves it.
  /** @type {Awaited<ReturnType<typeof serve>>[]} */
  const hosts = [];
  /** @param {Record<string, import('./server.mjs').Fault>} faults */
  async function host(faults) {
    const started = await serve(site, { faults });
    hosts.push(started);
    return started;
  }
  after(async () => {
    for (const started of hosts) await started.close();
  });

  /**
   * Opens the page on a host that holds the module back, once its buttons are there; the module
   * comes when the returned function is called.
   * @param {import('./engines.mjs').Tab} tab
   * @param {import('./scenarios.mjs').Width} size
   */
  async function openWhileTheModuleWaits(tab, size) {
    /** @type {(value?: unknown) => void} */
    let arrive = () => {};
    const { origin } = await host({ '/vornalt.wasm': { until: new Promise((resolve) => {
      arrive = resolve;
    }) } });
    await tab.open(`${origin}/`, viewport(size), `document.getElementById('Command6') !== null`);
    return arrive;
  }

  const stopped = `document.querySelector('[role="alert"]') !== null`;
  const module = readFileSync(join(site, 'vornalt.wasm'));
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  /** @type {[string, Record<string, import('./server.mjs').Fault>][]} */
  const failures = [
    ['the module missing', { '/vornalt.wasm': { status: 404 } }],
    ['the module cut short', { '/vornalt.wasm': { body: module.subarray(0, 4096) } }],
    ['a page without one of its fields, which the start-up code throws on',
      { '/': { body: page.replace('id="Text4"', 'id="Text4-gone"') } }],
  ];
  // WebKitGTK compiles WebAssembly under a policy without 'wasm-unsafe-eval'.
  if (engineName !== 'webkit') {
    failures.push(['WebAssembly refused by the host\'s policy',
      { '/': { headers: { 'Content-Security-Policy': "script-src 'self'" } } }]);
  }
  for (const [name, faults] of failures) {
    test(`${name}: the form gives way to the message, with the reason in the console`, async () => {
      const tab = await tabFor('it-IT');
      const { origin } = await host(faults);
      await tab.open(`${origin}/`, viewport('phone'), stopped);
      const found = await tab.evaluate(`(() => ({
        alert: [...document.querySelectorAll('[role="alert"]')].map((e) => e.textContent),
        controls: [...document.querySelectorAll('button, input, dialog')].map((e) => e.id),
        ready: document.documentElement.dataset.ready !== undefined,
      }))()`);
      assert.deepEqual(found, {
        alert: ['Vornalt non è riuscito ad avviarsi. Ricaricare la pagina; se il problema resta, '
          + 'il sito è incompleto.'],
        controls: [], ready: false,
      });
      if (tab.problems) {
        assert.ok(tab.problems().some((problem) => /Vornalt could not start/.test(problem)),
          tab.problems().join('\n'));
      }
    });
  }

  test('a module sent as application/octet-stream starts and computes', async () => {
    const tab = await tabFor('it-IT');
    const { origin } = await host({ '/vornalt.wasm': { type: 'application/octet-stream' } });
    await tab.open(`${origin}/`, viewport('desktop'));
    for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['type', 'Text2', '460'],
      ['click', 'Option1'], ['click', 'Command6']])) await run(tab, step);
    assert.equal(await tab.evaluate(`document.getElementById('Text3').value`), '2');
    if (tab.problems) assert.deepEqual(tab.problems(), []);
  });

  test('a tap before the module has arrived runs once it has; a second adds nothing', async () => {
    const tab = await tabFor('it-IT');
    const arrive = await openWhileTheModuleWaits(tab, 'phone');
    // Each command that succeeds announces its result once: one record of the announcer's
    // children each time, however the observer's calls are batched.
    await tab.evaluate(`(() => { window.announced = 0;
      new MutationObserver((records) => { window.announced += records.length; })
        .observe(document.getElementById('announcer'), { childList: true }); })()`);
    for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['type', 'Text2', '460'],
      ['click', 'Option1'], ['click', 'Command6'], ['click', 'Command6']])) await run(tab, step);
    assert.equal(await tab.evaluate(ready), false, 'ready before the module arrived');
    arrive();
    await waitUntil((source) => tab.evaluate(source), ready);
    await tab.evaluate('new Promise((resolve) => setTimeout(resolve, 100))');
    assert.deepEqual(await tab.evaluate(`({ current: document.getElementById('Text3').value,
      announced: window.announced })`), { current: '2', announced: 1 });
  });

  // Enter pressed on a button while the module loads, held until the report of that command's
  // failure opens: its auto-repeats must not press the report's OK. The key is played by events
  // of the page's own, the button's activation by a click, as the browser would do both.
  test('Enter held from before the module arrives does not close the report it opens', async () => {
    const tab = await tabFor('it-IT');
    const arrive = await openWhileTheModuleWaits(tab, 'desktop');
    await run(tab, ['type', 'Text2', 'abc']);
    /** @param {boolean} repeat */
    const enter = (repeat) => `new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter',
      repeat: ${repeat}, bubbles: true, cancelable: true })`;
    await tab.evaluate(`(() => { const button = document.getElementById('Command6');
      button.focus(); button.dispatchEvent(${enter(false)}); button.click(); })()`);
    assert.equal(await tab.evaluate(ready), false, 'ready before the module arrived');
    arrive();
    await waitUntil((source) => tab.evaluate(source), `document.getElementById('failure').open`);
    assert.deepEqual(await tab.evaluate(`(() => { const repeat = ${enter(true)};
      document.getElementById('failure-close').dispatchEvent(repeat);
      return { kept: repeat.defaultPrevented, open: document.getElementById('failure').open }; })()`),
    { kept: true, open: true });
  });

  // An engine may skip autofocus (a page opened in the background, or one that already has the
  // user's focus): the start code puts it on Calcola Potenza itself.
  test('a page whose autofocus the engine skips starts on Calcola Potenza', async () => {
    const tab = await tabFor('it-IT');
    const { origin } = await host({ '/': { body: page.replaceAll(' autofocus', '') } });
    await tab.open(`${origin}/`, viewport('desktop'));
    assert.equal(await tab.evaluate('document.activeElement?.id'), 'Command1');
  });

  // A leading group one digit too long is a slip of the keyboard: refused, never read grouped.
  test('12345.678 under Italian settings is refused, not read as twelve million', async () => {
    const tab = await tabFor('it-IT');
    const { origin } = await host({});
    await tab.open(`${origin}/`, viewport('desktop'));
    for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['type', 'Text2',
      '12345.678'], ['click', 'Option1'], ['click', 'Command6']])) await run(tab, step);
    assert.deepEqual(await tab.evaluate(`[document.getElementById('Text3').value,
      document.getElementById('failure').open]`), ['0', true]);
  });

  test('a language that Intl refuses ("C") gives Italian settings', async () => {
    const tab = await tabFor('C');
    const { origin } = await host({});
    await tab.open(`${origin}/`, viewport('desktop'));
    assert.equal(await tab.evaluate('navigator.languages[0]'), 'C');
    for (const step of /** @type {import('./scenarios.mjs').Step[]} */ ([['type', 'Text2', '1.150,5'],
      ['click', 'Option1'], ['click', 'Command6']])) await run(tab, step);
    assert.equal(await tab.evaluate(`document.getElementById('Text3').value`), '5,00217391304348');
  });
});
