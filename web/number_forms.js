// The number forms of a locale, read off what Intl.NumberFormat writes, as the desktop window
// reads them off what Qt writes.

/** @typedef {import('./core.js').NumberForms} NumberForms */

/**
 * @param {Intl.NumberFormat} format
 * @param {number} value
 * @param {string} type
 */
function part(format, value, type) {
  return format.formatToParts(value).find((p) => p.type === type)?.value ?? '';
}

/**
 * The sign written before the digits, with the bidi mark that some locales put before it
 * (U+061C in ar-EG, U+200E in fa-IR), which Intl gives as a part of its own.
 * @param {Intl.NumberFormat} format
 * @param {number} value
 */
function sign(format, value) {
  const parts = format.formatToParts(value);
  const digits = parts.findIndex((p) => p.type === 'integer');
  return parts.slice(0, digits).map((p) => p.value).join('');
}

/** @param {string} text */
const codePoints = (text) => [...text].length;

/**
 * The forms in which `locale` writes numbers. The group sizes come from a long probe number
 * (12,34,56,78,90,123 in en-IN gives 3 and 2) and the minimum grouping digits from the shortest
 * number written grouped (2 in pl-PL, which writes 1234 whole).
 * @param {string} locale
 * @returns {NumberForms}
 */
export function numberForms(locale) {
  const format = new Intl.NumberFormat(locale, { maximumFractionDigits: 20 });
  const forms = {
    decimalSeparator: part(format, 1.5, 'decimal'),
    groupSeparator: part(format, 1234567890123, 'group'),
    zeroDigit: [...format.format(0)].find((c) => /\p{Nd}/u.test(c)) ?? '0',
    minusSign: sign(format, -1) || '-',
    plusSign: sign(new Intl.NumberFormat(locale, { signDisplay: 'always' }), 1) || '+',
    exponentSymbol:
      part(new Intl.NumberFormat(locale, { notation: 'scientific' }), 1e5, 'exponentSeparator')
      || 'E',
    firstGroupSize: 3,
    higherGroupSize: 3,
    minimumGroupingDigits: 1,
  };
  const integers = format.formatToParts(1234567890123).filter((p) => p.type === 'integer');
  if (!forms.groupSeparator || integers.length < 3) return forms;
  forms.firstGroupSize = codePoints(integers[integers.length - 1].value);
  forms.higherGroupSize = codePoints(integers[integers.length - 2].value);
  let probe = 10 ** forms.firstGroupSize;
  for (let extra = 1; extra <= forms.higherGroupSize; extra += 1, probe *= 10) {
    if (format.formatToParts(probe).some((p) => p.type === 'group')) {
      forms.minimumGroupingDigits = extra;
      break;
    }
  }
  return forms;
}

/** The settings used wherever the user's cannot be read: the window's own, Italian. */
export const italian = () => numberForms('it-IT');

/**
 * The forms of the user's first preferred language, or Italian settings where its tag cannot be
 * read: one that Intl refuses ("C", which WebKitGTK gives under LANG=C.UTF-8, an empty or a
 * malformed tag) or any other failure to read it.
 * @returns {NumberForms}
 */
function readUserNumberForms() {
  try {
    return numberForms(navigator.languages?.[0] ?? navigator.language);
  } catch (error) {
    console.warn('Vornalt: the language settings cannot be read; Italian settings instead.', error);
    return italian();
  }
}

// Read once, as soon as this module has arrived, which the page runs on its own while the core
// is still downloading: a page's first use of Intl takes tens of milliseconds on a slow phone.
const usersForms = readUserNumberForms();

/** The forms of the user's first preferred language, as read when the page started. */
export const userNumberForms = () => usersForms;
