// The page's scripts know the controls only from the list that the page generator writes into
// the page: no script names a control of the design, a caption or a count of its controls, and
// the list follows the design's tables (DESIGN, written from them at build time).
//     node --test tests/web/page_knows_nothing.mjs WEB SITE DESIGN
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

const [web, site, designFile] = process.argv.slice(2);
if (!web || !site || !designFile) {
  console.error('usage: page_knows_nothing.mjs WEB SITE DESIGN');
  process.exit(2);
}

/**
 * @typedef {object} Design
 * @property {{ name: string, kind: string, caption: string, tabIndex: number }[]} controls
 * @property {string[]} legends
 * @property {string[]} fieldBoxes
 * @property {string[]} options
 * @property {string[]} commandButtons
 */
/** @type {Design} */
const design = JSON.parse(readFileSync(designFile, 'utf8'));

/** @param {string} text */
const literal = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Comments may speak of the controls; code may not.
/** @param {string} source */
const withoutComments = (source) => source.replace(/\/\*[\s\S]*?\*\//g, '')
  .replace(/(^|[^:'"`\\])\/\/.*$/gm, '$1');

/**
 * What of the design a script's code names: a control's name, a name built from a control's
 * stem ("Text" + a number), a caption, a count of the fields, options or commands, or a control
 * by a number of its own.
 * @param {string} source
 */
function namedIn(source) {
  const code = withoutComments(source);
  const found = [];
  const stems = new Set(design.controls.map(({ name }) => name.replace(/\d+(\(\d+\))?$/, '')));
  for (const { name } of design.controls) {
    if (new RegExp(`(?<![\\w$])${literal(name)}(?![\\w$])`).test(code)) found.push(name);
  }
  for (const stem of stems) {
    if (new RegExp(`(?<![\\w$])${stem}(\\$\\{|['"\`]\\s*\\+)`).test(code)) found.push(`${stem}…`);
  }
  const captions = design.controls.filter(({ kind, caption }) => kind !== 'TextBox' && caption)
    .map(({ caption }) => caption);
  for (const caption of new Set([...captions, ...design.legends])) {
    if (code.includes(caption)) found.push(`"${caption}"`);
  }
  const counts = new Set([design.fieldBoxes.length, design.options.length,
    design.commandButtons.length]);
  for (const [number] of code.matchAll(/(?<![\w$.])\d+(\.\d+)?(?![\w.])/g)) {
    if (counts.has(Number(number))) found.push(number);
  }
  // A control picked by a number of the script's own, through the view's finders.
  for (const [call] of code.matchAll(/\b(textBox|option|button)\(\s*\d+\s*\)/g)) found.push(call);
  return found;
}

test('a script that names the design is found out', () => {
  const script = `const button = document.getElementById('Command6');
const probe = 'Calcola Corrente';
const options = Array.from({ length: 14 }, (_, i) => i + 1);
const field = (n) => document.getElementById(\`Text\${n}\`);
const legend = 'Cosfi';
view.button(1).focus();
// Comments may say Text3 and 14 options.`;
  assert.deepEqual(namedIn(script).sort(),
    ['"Calcola Corrente"', '"Cosfi"', '14', 'Command6', 'Text…', 'button(1)'].sort());
});

test("the page's scripts name no control, caption or count of the design", () => {
  const scripts = readdirSync(web).filter((file) => /\.m?js$/.test(file));
  assert.ok(scripts.includes('view.js') && scripts.includes('main.js'), scripts.join(' '));
  const named = Object.fromEntries(scripts.map((file) => [file,
    namedIn(readFileSync(join(web, file), 'utf8'))]).filter(([, found]) => found.length > 0));
  assert.deepEqual(named, {});
});

const page = readFileSync(join(site, 'index.html'), 'utf8');
const written = /<script type="application\/json" id="controls">(.*?)<\/script>/s.exec(page);

test("the page's list of its controls follows the design's tables", () => {
  assert.ok(written, 'the page has no list of its controls');
  /** @type {import('../../web/controls.js').Controls} */
  const controls = JSON.parse(written[1]);
  assert.deepEqual(controls.fields, design.fieldBoxes);
  assert.deepEqual(controls.options, design.options);
  assert.deepEqual(controls.commands.map(({ id }) => id), design.commandButtons);
  for (const { id, writes } of controls.commands) {
    assert.ok(Number.isInteger(writes) && writes >= 0 && writes < controls.fields.length, id);
  }
  const first = design.controls.find(({ tabIndex }) => tabIndex === 0);
  assert.equal(controls.focused, first?.name);
  assert.ok(design.controls.some(({ kind, caption }) => kind === 'Button'
    && caption === controls.measured), controls.measured);
  // Each id is the page's element of its kind.
  /** @param {string} tag @param {string} type */
  const elements = (tag, type) => [...page.matchAll(new RegExp(`<${tag}\\b[^>]*>`, 'g'))]
    .map(([element]) => element).filter((element) => element.includes(` type="${type}"`))
    .map((element) => / id="([^"]+)"/.exec(element)?.[1]);
  const texts = elements('input', 'text');
  const radios = elements('input', 'radio');
  const buttons = elements('button', 'button');
  for (const id of controls.fields) assert.ok(texts.includes(id), id);
  for (const id of controls.options) assert.ok(radios.includes(id), id);
  for (const { id } of controls.commands) assert.ok(buttons.includes(id), id);
});
