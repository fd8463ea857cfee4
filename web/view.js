// The page's controls, found by the design's names, and what the user sees of the core's state.

/** @typedef {import('./core.js').Failure} Failure */

export const fields = [1, 2, 3, 4, 5];
export const options = Array.from({ length: 14 }, (_, i) => i + 1);
export const commands = [1, 2, 3, 5, 6, 7];

// The field each command writes, whose new text is announced.
const writes = new Map([[1, 2], [6, 3], [2, 1], [3, 3], [5, 2], [7, 1]]);

/** @param {string} id */
function element(id) {
  const found = document.getElementById(id);
  if (!found) throw new Error(`the page has no ${id}`);
  return found;
}

/** @param {number} field */
export const textBox = (field) => /** @type {HTMLInputElement} */ (element(`Text${field}`));

/** @param {number} option */
export const option = (option) => /** @type {HTMLInputElement} */ (element(`Option${option}`));

/** @param {number} command */
export const button = (command) => /** @type {HTMLButtonElement} */ (element(`Command${command}`));

/**
 * Shows the texts of the fields, each from its first character.
 * @param {(field: number) => string} textOf
 */
export function showTexts(textOf) {
  for (const field of fields) {
    const box = textBox(field);
    const text = textOf(field);
    if (box.value !== text) box.value = text;
    box.scrollLeft = 0;
  }
}

/**
 * Tells a screen reader, politely, the text a command has just written.
 * @param {number} command
 */
export function announce(command) {
  const field = writes.get(command);
  if (field === undefined) return;
  const box = textBox(field);
  const name = box.labels?.[0]?.textContent ?? '';
  // A new node each time, so that the same text said twice is announced twice.
  const line = document.createElement('span');
  line.textContent = `${name}: ${box.value}`;
  element('announcer').replaceChildren(line);
}

/**
 * Shows the failure as the window does, modally; once closed, the field at fault has the focus
 * with its text selected.
 * @param {NonNullable<Failure>} failure
 */
export function showFailure(failure) {
  const dialog = /** @type {HTMLDialogElement} */ (element('failure'));
  element('failure-message').textContent = failure.message;
  dialog.addEventListener('close', () => {
    const box = textBox(failure.field);
    box.focus();
    box.select();
  }, { once: true });
  dialog.showModal();
  element('failure-close').focus();
}

/** Lets the dialog's button close it, as Escape does. */
export function closesFailure() {
  const dialog = /** @type {HTMLDialogElement} */ (element('failure'));
  element('failure-close').addEventListener('click', () => dialog.close());
}

/**
 * Writes the user's decimal separator into the tooltips, where the page was built with a mark.
 * @param {string} decimalSeparator
 */
export function writeToolTips(decimalSeparator) {
  for (const control of document.querySelectorAll('[title]')) {
    control.setAttribute('title', control.getAttribute('title')?.replaceAll('\uE000',
      decimalSeparator) ?? '');
  }
}

/**
 * Makes the keypad's decimal key type the settings' decimal separator in the fields.
 * @param {string} decimalSeparator
 */
export function keypadTypes(decimalSeparator) {
  document.addEventListener('keydown', (event) => {
    const box = event.target;
    if (event.code !== 'NumpadDecimal' || !(box instanceof HTMLInputElement)
      || box.type !== 'text') return;
    event.preventDefault();
    box.setRangeText(decimalSeparator, box.selectionStart ?? box.value.length,
      box.selectionEnd ?? box.value.length, 'end');
    box.dispatchEvent(new Event('input', { bubbles: true }));
  });
}
