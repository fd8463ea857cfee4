// What a user does on the page and what they must then see, one row a scenario, run in every
// engine. A step is [what, ...arguments]: 'type' clicks a field, selects its text and types over
// it; 'paste' puts a text in a field as a paste does; 'click' and 'focus' take a control's id;
// 'press' a key or a chord at the focus, and 'hold' holds a key down for a few auto-repeats. The
// expected texts, choices, focus and dialog are the window's; a shortened text, whose width
// depends on the engine's fonts, is matched by its form. Ctrl+Z is pressed in the field written
// last: Chromium and WebKitGTK keep one undo history for the whole page.

/**
 * @typedef {['type' | 'paste', string, string] | ['click' | 'focus' | 'keys', string]
 *   | ['press', import('./engines.mjs').Keys] | ['hold', import('./engines.mjs').HeldKeys]} Step
 */

/**
 * The viewport a scenario runs in (run_scenarios.mjs gives their sizes): a desktop window, a
 * phone's in portrait, with no touch screen (390 × 844) or with one (360 × 640, 390 × 664), or in
 * landscape (740 × 360), and a tablet (768 × 1024).
 * @typedef {'desktop' | 'phone' | 'portrait' | 'portrait 390' | 'landscape' | 'tablet'} Width
 */

/**
 * @typedef {object} Scenario
 * @property {string} name
 * @property {string} locale
 * @property {Width} width
 * @property {Step[]} steps
 * @property {Record<string, string>} [texts] the fields' texts afterwards
 * @property {Record<string, RegExp>} [shown] what the fields show afterwards, drawn over them
 *   where their text does not fit
 * @property {string[]} [inView] the fields whose whole text a screenshot shows around them
 * @property {string[]} [checked] the options selected afterwards
 * @property {string} [focus] the control with the focus afterwards
 * @property {string} [selected] the text selected in the focused field
 * @property {string | null} [dialog] the failure dialog's message, or null for no dialog
 * @property {string} [announced] what the live region says
 * @property {Record<string, string | string[]>} [stale] the results out of date afterwards, each
 *   with the button or buttons its tooltip and description name, in order; the other results
 *   current
 */

/** The fields' texts at start. */
export const start = { Text1: '', Text2: '0', Text3: '0', Text4: '1', Text5: '1' };

// Monofase, 230 V, 460 W: a current of 2 A, and its drop over 25 m of 2,5 mmq.
/** @type {Step[]} */
const currentAndDrop = [['type', 'Text2', '460'], ['click', 'Option1'], ['type', 'Text4', '25'],
  ['type', 'Text5', '2,5'], ['click', 'Command6'], ['click', 'Command2']];

// 460 W, Monofase: a current of 2 A; then the power's Clear.
/** @type {Step[]} */
const clearedPower = [['type', 'Text2', '460'], ['click', 'Option1'], ['click', 'Command6'],
  ['click', 'Command5']];

/** @type {Scenario[]} */
export const scenarios = [
  {
    name: 'it: at start the initial texts and choices, the focus on Calcola Potenza',
    locale: 'it-IT', width: 'desktop', steps: [],
    texts: start, checked: ['Option11', 'Option3', 'Option2'], focus: 'Command1', dialog: null,
  },
  {
    name: 'it: Calcola Corrente, 460 W Monofase at 230 V, gives 2 and empties CDT',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text1', '7'], ['type', 'Text2', '460'], ['click', 'Option1'],
      ['click', 'Command6']],
    texts: { Text1: '', Text2: '460', Text3: '2' }, dialog: null,
    announced: 'Corrente Ampere: 2',
  },
  {
    name: 'it: Calcola Potenza, 1 A Trifase at 400 V, gives a whole 692',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '1'], ['click', 'Option10'], ['click', 'Command1']],
    texts: { Text2: '692', Text3: '1' }, announced: 'Potenza Watt: 692',
  },
  {
    name: 'it: results chain, current from 4600 W, then the drop over 25 m of 2,5 mmq',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '4600'], ['click', 'Command6'], ['type', 'Text4', '25'],
      ['type', 'Text5', '2,5'], ['click', 'Command2']],
    texts: { Text3: '11,5606936416185', Text1: '1,91304347826087' },
    shown: { Text3: /^11,5\d*…$/, Text1: /^1,9\d*…$/, Text4: /^25$/ },
    announced: 'CDT percentuale: 1,91304347826087',
  },
  {
    name: 'it: a drop too long for its field shows its start, "…" and its exponent',
    locale: 'it-IT', width: 'desktop',
    steps: [['click', 'Option10'], ['type', 'Text3', '0,5'], ['type', 'Text4', '1'],
      ['type', 'Text5', '240'], ['click', 'Command2']],
    texts: { Text1: '1,98229166666667E-05' }, shown: { Text1: /^1,98\d*…E-05$/ },
  },
  {
    name: 'it: a focused field shows its whole text',
    locale: 'it-IT', width: 'desktop',
    steps: [['click', 'Option10'], ['type', 'Text3', '0,5'], ['type', 'Text4', '1'],
      ['type', 'Text5', '240'], ['click', 'Command2'], ['focus', 'Text1']],
    texts: { Text1: '1,98229166666667E-05' }, shown: { Text1: /^1,98229166666667E-05$/ },
    focus: 'Text1', inView: ['Text1'],
  },
  {
    name: 'it: a tiny drop clicked into keeps its exponent in view',
    locale: 'it-IT', width: 'desktop',
    steps: [['click', 'Option1'], ['type', 'Text3', '0,001'], ['type', 'Text4', '1'],
      ['type', 'Text5', '240'], ['click', 'Command2'], ['click', 'Text1']],
    texts: { Text1: '3,98550724637681E-08' }, focus: 'Text1', inView: ['Text1'],
  },
  // A pasted text of hundreds of digits wraps in its bubble, which stays clear of the drawing's
  // edges: under the drop field, or over it where the rest of the drawing has no room.
  {
    name: 'it: 404 digits pasted into the drop wrap under it, inside the drawing',
    locale: 'it-IT', width: 'desktop', steps: [['paste', 'Text1', '7'.repeat(404)]],
    texts: { Text1: '7'.repeat(404) }, focus: 'Text1',
  },
  {
    name: 'it: 1024 digits, the most a field takes, pasted into the drop wrap over it',
    locale: 'it-IT', width: 'desktop', steps: [['paste', 'Text1', '7'.repeat(1024)]],
    texts: { Text1: '7'.repeat(1024) }, focus: 'Text1',
  },
  {
    name: 'it: a long power being typed stays whole in view, beside its green field',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text2', '1234567,891234567']],
    focus: 'Text2', inView: ['Text2'],
  },
  {
    name: 'it: a field left shows its long text shortened again',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '1234567,891234567'], ['press', 'Tab']],
    shown: { Text2: /^1234\d*(,\d*)?…$/, Text3: /^0$/ }, focus: 'Text3',
  },
  {
    name: 'it: Cosfi 0,7 computes nothing and keeps 230 V and Trifase',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text3', '2'], ['click', 'Option8']],
    texts: { ...start, Text3: '2' }, checked: ['Option11', 'Option8', 'Option2'], dialog: null,
  },
  {
    name: 'it: Cosfi 0,8 and 24 V enter the power',
    locale: 'it-IT', width: 'desktop',
    steps: [['click', 'Option7'], ['click', 'Option13'], ['type', 'Text3', '10'],
      ['click', 'Command1']],
    texts: { Text2: '332,16' },
  },
  {
    name: 'it: an empty power field: the message, CDT emptied, the current kept',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text1', '3'], ['type', 'Text3', '5'], ['type', 'Text2', ''],
      ['click', 'Command6']],
    texts: { Text1: '', Text3: '5' },
    dialog: 'Il campo «Potenza Watt» è vuoto. Inserire un numero, per esempio 2,5.',
  },
  {
    name: 'it: closing the message puts the focus on the faulty field, its text selected',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '2.5'], ['click', 'Command6'], ['press', 'Enter']],
    texts: { Text2: '2.5', Text3: '0' }, dialog: null, focus: 'Text2', selected: '2.5',
  },
  {
    name: 'it: 2.5 is not a number where the comma is the decimal separator',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text2', '2.5'], ['click', 'Command6']],
    dialog: 'Il campo «Potenza Watt» non contiene un numero valido. Usare la virgola come '
      + 'separatore decimale, per esempio 2,5.',
  },
  {
    name: 'it: a unit after the length: the message asks for the number alone',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text4', '20 m'], ['click', 'Command2']],
    dialog: 'Il campo «Lunghezza linea» contiene un\'unità di misura («m»): scrivere solo il '
      + 'numero, per esempio 20.',
  },
  {
    name: 'it: a point and kilowatts in the power: one message names both',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text2', '4.6 kW'], ['click', 'Command6']],
    dialog: 'Il campo «Potenza Watt» contiene un\'unità di misura («kW») e il punto come '
      + 'separatore decimale: scrivere solo il numero, in watt, con la virgola.',
  },
  {
    name: 'it: a pasted minus sign is named by its code point',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '\u2212460'], ['click', 'Command6']],
    dialog: 'Il campo «Potenza Watt» contiene il carattere U+2212 (segno meno), che non può far '
      + 'parte del numero.',
  },
  {
    name: 'it: a cross-section of 0 stops Calcola CDT on Sezione linea mmq',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text5', '0'], ['click', 'Command2'], ['press', 'Escape']],
    texts: { Text1: '' }, dialog: null, focus: 'Text5', selected: '0',
  },
  {
    name: 'it: the message for a cross-section of 0',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text5', '0'], ['click', 'Command2']],
    dialog: 'Il campo «Sezione linea mmq» non può valere zero: il calcolo divide per questo '
      + 'valore.',
  },
  {
    name: 'it: 1E400 A is too large',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text3', '1E400'], ['click', 'Command1']],
    texts: { Text2: '0' },
    dialog: 'Il campo «Corrente Ampere» porta a un valore troppo grande per il calcolo.',
  },
  {
    name: 'it: each Clear resets its own field only',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '5'], ['type', 'Text2', '7'], ['type', 'Text1', '9'],
      ['type', 'Text4', '30'], ['click', 'Command3'], ['click', 'Command5'],
      ['click', 'Command7']],
    texts: { Text1: '', Text2: '0', Text3: '0', Text4: '30', Text5: '1' },
  },
  {
    name: 'it: Clear of Potenza Watt alone',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '5'], ['type', 'Text2', '7'], ['click', 'Command5']],
    texts: { Text2: '0', Text3: '5' }, announced: 'Potenza Watt: 0',
  },
  {
    name: 'it: Enter on a focused button presses it',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['focus', 'Command1'], ['press', 'Enter']],
    texts: { Text2: '795,8' }, focus: 'Command1',
  },
  {
    name: 'it: a held Enter on a button leaves the message it opened open',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', 'x'], ['focus', 'Command6'], ['hold', 'Enter']],
    dialog: 'Il campo «Potenza Watt» contiene il carattere «x», che non può far parte del '
      + 'numero.',
    focus: 'failure-close',
  },
  {
    name: 'it: Enter pressed again once released closes that message',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', 'x'], ['focus', 'Command6'], ['hold', 'Enter'], ['press', 'Enter']],
    dialog: null, focus: 'Text2', selected: 'x',
  },
  {
    name: 'it: Enter in a field runs nothing and submits nothing',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text3', '2'], ['press', 'Enter']],
    texts: { ...start, Text3: '2' }, focus: 'Text3', dialog: null,
  },
  {
    name: 'it: Escape with no dialog does nothing',
    locale: 'it-IT', width: 'desktop', steps: [['type', 'Text3', '2'], ['press', 'Escape']],
    texts: { ...start, Text3: '2' }, focus: 'Text3', dialog: null,
  },
  {
    name: 'it: Tab from Calcola Potenza reaches Potenza Watt, then Corrente Ampere',
    locale: 'it-IT', width: 'desktop', steps: [['press', 'Tab'], ['press', 'Tab']],
    focus: 'Text3',
  },
  {
    name: 'it: the keypad decimal key types a comma',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['press', 'NumpadDecimal'], ['keys', '5']],
    texts: { Text3: '2,5' },
  },
  {
    name: 'it: a pasted number with blanks around it is read',
    locale: 'it-IT', width: 'desktop',
    steps: [['paste', 'Text2', ' \t460\u00a0 '], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '2' },
  },
  {
    name: 'it: grouped thousands are read',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '1.150,5'], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '5,00217391304348' },
  },
  {
    name: 'en: a decimal point, comma grouping',
    locale: 'en-US', width: 'desktop',
    steps: [['type', 'Text2', '1,150.5'], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '5.00217391304348' },
  },
  {
    name: 'en: 2,5 is not a number there, and the message says so',
    locale: 'en-US', width: 'desktop', steps: [['type', 'Text2', '2,5'], ['click', 'Command6']],
    dialog: 'Il campo «Potenza Watt» non contiene un numero valido. Usare il punto come '
      + 'separatore decimale, per esempio 2.5.',
  },
  {
    name: 'en: the keypad decimal key types a point',
    locale: 'en-US', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['press', 'NumpadDecimal'], ['keys', '5']],
    texts: { Text3: '2.5' },
  },
  {
    name: 'de-CH: thousands grouped with an apostrophe',
    locale: 'de-CH', width: 'desktop',
    steps: [['type', 'Text2', "1'150.5"], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '5.00217391304348' },
  },
  {
    name: 'de-CH: thousands grouped with a right single quote',
    locale: 'de-CH', width: 'desktop',
    steps: [['type', 'Text2', '1\u2019150.5'], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '5.00217391304348' }, dialog: null,
  },
  {
    name: 'it: Trifase, 400 V and Cosfi 0,6 after the current and the drop: both kept, grey',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['click', 'Option2'], ['click', 'Option10'], ['click', 'Option9']],
    texts: { Text1: '0,191304347826087', Text2: '460', Text3: '2' },
    shown: { Text1: /^0,19\d*…$/ },
    stale: { Text3: 'Calcola Corrente', Text1: ['Calcola Corrente', 'Calcola CDT'] },
  },
  {
    name: 'it: the options put back, the current and the drop are current again',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['click', 'Option2'], ['click', 'Option10'], ['click', 'Option1'],
      ['click', 'Option11']],
    stale: {},
  },
  {
    name: 'it: Cosfi 0,6 after the drop: the drop follows its current out of date',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['click', 'Option9']],
    stale: { Text3: 'Calcola Corrente', Text1: ['Calcola Corrente', 'Calcola CDT'] },
  },
  {
    name: 'it: a chain of two, the power at 230 V, the current from it at 400 V, its drop',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['click', 'Option1'], ['click', 'Command1'],
      ['click', 'Option10'], ['click', 'Command6'], ['click', 'Command2']],
    texts: { Text2: '460', Text3: '1,15' },
    stale: { Text2: 'Calcola Potenza', Text3: ['Calcola Potenza', 'Calcola Corrente'],
      Text1: ['Calcola Potenza', 'Calcola Corrente', 'Calcola CDT'] },
  },
  {
    name: 'it: Cosfi 0,6 and back after the drop: the whole chain current again',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['click', 'Option9'], ['click', 'Option3']], stale: {},
  },
  {
    name: 'phone: the drop from a current made out of date by Monofase names both buttons',
    locale: 'it-IT', width: 'phone',
    steps: [['type', 'Text2', '460'], ['click', 'Command6'], ['type', 'Text4', '25'],
      ['type', 'Text5', '2,5'], ['click', 'Option1'], ['click', 'Command2']],
    stale: { Text3: 'Calcola Corrente', Text1: ['Calcola Corrente', 'Calcola CDT'] },
  },
  {
    name: 'it: the current typed after Calcola Potenza: the power on green, out of date',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['click', 'Command1'], ['type', 'Text3', '3']],
    texts: { Text2: '795,8' }, stale: { Text2: 'Calcola Potenza' },
  },
  {
    name: 'it: the Clear of the current after Calcola Potenza and Calcola CDT',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '2'], ['click', 'Command1'], ['click', 'Command2'],
      ['click', 'Command3']],
    stale: { Text2: 'Calcola Potenza', Text1: 'Calcola CDT' },
  },
  {
    name: 'it: the current typed over after Calcola Corrente holds no result',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '460'], ['click', 'Command6'], ['type', 'Text3', '5'],
      ['click', 'Option10']],
    stale: {},
  },
  {
    name: 'it: the current retyped digit for digit after 400 V holds no result',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '460'], ['click', 'Option1'], ['click', 'Command6'],
      ['click', 'Option10'], ['type', 'Text3', ''], ['type', 'Text3', '2']],
    texts: { Text3: '2' }, stale: {},
  },
  {
    name: 'it: the Clear of a current of 0 writes the same 0 and ends the result',
    locale: 'it-IT', width: 'desktop',
    steps: [['click', 'Command6'], ['click', 'Option9'], ['click', 'Command3']],
    texts: { Text3: '0' }, stale: {},
  },
  {
    name: 'it: Calcola Corrente again for the new power makes it current',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['type', 'Text2', '920'], ['click', 'Command6']],
    texts: { Text1: '', Text3: '4' }, stale: {},
  },
  {
    name: 'it: Ctrl+Z after the Clear of the power brings 460 back, the current current again',
    locale: 'it-IT', width: 'desktop',
    steps: [...clearedPower, ['focus', 'Text2'], ['press', 'Control+KeyZ']],
    texts: { Text2: '460', Text3: '2' }, stale: {}, focus: 'Text2',
  },
  {
    name: 'it: Ctrl+Shift+Z writes the Clear again, the current out of date again',
    locale: 'it-IT', width: 'desktop',
    steps: [...clearedPower, ['focus', 'Text2'], ['press', 'Control+KeyZ'],
      ['press', 'Control+Shift+KeyZ']],
    texts: { Text2: '0', Text3: '2' }, stale: { Text3: 'Calcola Corrente' },
  },
  {
    name: 'it: Ctrl+Y writes the Clear again too',
    locale: 'it-IT', width: 'desktop',
    steps: [...clearedPower, ['focus', 'Text2'], ['press', 'Control+KeyZ'],
      ['press', 'Control+KeyY']],
    texts: { Text2: '0', Text3: '2' }, stale: { Text3: 'Calcola Corrente' },
  },
  {
    name: 'it: Ctrl+Z after Calcola Corrente brings the typed current back, as the core reads it',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text3', '5'], ['type', 'Text2', '460'], ['click', 'Option1'],
      ['click', 'Command6'], ['focus', 'Text3'], ['press', 'Control+KeyZ'], ['click', 'Command1']],
    texts: { Text2: '1150', Text3: '5' }, stale: {},
  },
  {
    name: 'it: typing after a Clear is undone alone',
    locale: 'it-IT', width: 'desktop',
    steps: [['type', 'Text2', '460'], ['click', 'Command5'], ['focus', 'Text2'], ['keys', '7'],
      ['press', 'Control+KeyZ']],
    texts: { Text2: '0' },
  },
  {
    name: 'it: a drop written into the field Calcola Corrente emptied is undone to empty',
    locale: 'it-IT', width: 'desktop',
    steps: [...currentAndDrop, ['click', 'Command6'], ['click', 'Command2'], ['focus', 'Text1'],
      ['press', 'Control+KeyZ']],
    texts: { Text1: '' },
  },
  {
    name: 'phone: 400 V after Calcola Corrente greys the current',
    locale: 'it-IT', width: 'phone',
    steps: [['type', 'Text2', '460'], ['click', 'Command6'], ['click', 'Option10']],
    stale: { Text3: 'Calcola Corrente' },
  },
  {
    name: 'phone: a long result shows whole in the wide field',
    locale: 'it-IT', width: 'phone',
    steps: [['click', 'Option10'], ['type', 'Text3', '0,5'], ['type', 'Text4', '1'],
      ['type', 'Text5', '240'], ['click', 'Command2']],
    shown: { Text1: /^1,98229166666667E-05$/ },
  },
  {
    name: 'phone: the same command and result in one column',
    locale: 'it-IT', width: 'phone',
    steps: [['type', 'Text2', '460'], ['click', 'Option1'], ['click', 'Command6']],
    texts: { Text3: '2' }, announced: 'Corrente Ampere: 2',
  },
  {
    name: 'phone: a failure and its dialog',
    locale: 'it-IT', width: 'phone',
    steps: [['type', 'Text3', 'x'], ['click', 'Command1'], ['click', 'failure-close']],
    dialog: null, focus: 'Text3', selected: 'x',
  },
  {
    name: 'portrait 360: Monofase, 460 W and Calcola Corrente tapped give 2',
    locale: 'it-IT', width: 'portrait',
    steps: [['click', 'Option1'], ['type', 'Text2', '460'], ['click', 'Command6']],
    texts: { Text2: '460', Text3: '2' }, checked: ['Option11', 'Option3', 'Option1'],
    announced: 'Corrente Ampere: 2',
  },
  {
    name: 'portrait 390: the drop over 25 m of 2,5 mmq from 4600 W, each Clear beside its field',
    locale: 'it-IT', width: 'portrait 390',
    steps: [['type', 'Text2', '4600'], ['click', 'Command6'], ['type', 'Text4', '25'],
      ['type', 'Text5', '2,5'], ['click', 'Command2'], ['click', 'Command5']],
    texts: { Text1: '1,91304347826087', Text2: '0', Text3: '11,5606936416185' },
    shown: { Text1: /^1,91304347826087$/ },
  },
  {
    name: 'landscape: Cosfi 0,8 and 24 V tapped enter the power',
    locale: 'it-IT', width: 'landscape',
    steps: [['click', 'Option7'], ['click', 'Option13'], ['type', 'Text3', '10'],
      ['click', 'Command1']],
    texts: { Text2: '332,16' }, checked: ['Option13', 'Option7', 'Option2'],
  },
  {
    name: 'tablet: a failure, its dialog, and the focus back on the field',
    locale: 'it-IT', width: 'tablet',
    steps: [['type', 'Text5', '0'], ['click', 'Command2'], ['click', 'failure-close']],
    dialog: null, focus: 'Text5', selected: '0',
  },
];
