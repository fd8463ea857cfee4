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

/** @param {number} field */
const elided = (field) => element(`Text${field}-elided`);

// A trailing exponent stays whole: without it the digits read as another number.
const exponent = /[Ee][+\-\u2212]?\d+$/;

/**
 * The text shown for `whole`: itself when it fits, else the longest start of it before a
 * trailing exponent that fits with "…" and that exponent ("1,98229166666667E-05" may show as
 * "1,9822…E-05").
 * @param {string} whole
 * @param {(text: string) => boolean} fits
 */
function shortened(whole, fits) {
  if (fits(whole)) return whole;
  const match = exponent.exec(whole);
  const characters = [...(match ? whole.slice(0, match.index) : whole)];
  const tail = `…${match ? match[0] : ''}`;
  /** @param {number} kept */
  const start = (kept) => characters.slice(0, kept).join('') + tail;
  // Found by halving: a longer start is never narrower.
  let fitting = 0;
  let tooLong = characters.length + 1;
  while (tooLong - fitting > 1) {
    const middle = Math.floor((fitting + tooLong) / 2);
    if (fits(start(middle))) fitting = middle;
    else tooLong = middle;
  }
  return start(fitting);
}

// The last text shortened for each field, at the field's width then, and whether the window's
// narrow field cuts it, which only the window's drawing has.
/** @type {Map<number, { whole: string, width: number, shown: string, cut: boolean }>} */
const lastShortened = new Map();

// The focused field's whole text, where the field shows only part of it, in a bubble just under
// the field: one for the page, as one field has the focus at a time. Made when first needed.
/** @type {HTMLElement | undefined} */
let bubble;

/**
 * Shows `whole` in the bubble under `box`, over it where there is no room below, inside the
 * drawing of the window.
 * @param {HTMLInputElement} box
 * @param {string} whole
 */
function showBubble(box, whole) {
  const form = element('Form1');
  if (!bubble) {
    bubble = document.createElement('span');
    bubble.className = 'bubble';
    // The field itself gives screen readers its text.
    bubble.setAttribute('aria-hidden', 'true');
    form.append(bubble);
  }
  bubble.textContent = whole;
  bubble.dataset.field = box.id;
  bubble.hidden = false;
  // Measured at the left edge, where the whole width of the window is there for it.
  bubble.style.left = '0';
  const margin = 2;
  bubble.style.left = `${Math.max(margin, Math.min(box.offsetLeft,
    form.clientWidth - margin - bubble.offsetWidth))}px`;
  const below = box.offsetTop + box.offsetHeight;
  bubble.style.top = `${below + bubble.offsetHeight <= form.clientHeight - margin ? below
    : Math.max(margin, box.offsetTop - bubble.offsetHeight)}px`;
}

/**
 * Draws over a field that has not the focus its text shortened, where that text does not fit;
 * while it has the focus, it shows and edits its whole text, and the bubble holds what it cannot
 * show. The field itself, its value, copying and screen readers keep the whole text.
 * @param {number} field
 */
function elide(field) {
  const box = textBox(field);
  const over = elided(field);
  const whole = box.value;
  const width = box.clientWidth;
  let last = lastShortened.get(field);
  if (last?.whole !== whole || last.width !== width) {
    over.hidden = false;
    const range = document.createRange();
    const style = getComputedStyle(over);
    const room = over.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const shown = shortened(whole, (text) => {
      over.textContent = text;
      range.selectNodeContents(over);
      return range.getBoundingClientRect().width <= room;
    });
    last = { whole, width, shown, cut: over.clientWidth > 0 && shown !== whole };
    lastShortened.set(field, last);
  }
  over.textContent = last.shown;
  // A field that keeps the focus while the window has lost it is still being edited.
  const focused = document.activeElement === box;
  over.hidden = focused || last.shown === whole;
  if (focused && last.cut) showBubble(box, whole);
  else if (bubble && bubble.dataset.field === box.id) bubble.hidden = true;
}

/**
 * Keeps each field's shortened text drawn over it, and the focused one's whole text beside it,
 * as the focus moves, the text changes and the page resizes.
 */
export function elides() {
  const all = () => { for (const field of fields) elide(field); };
  document.addEventListener('focusin', all);
  document.addEventListener('focusout', all);
  document.addEventListener('input', all);
  const resized = new ResizeObserver(all);
  for (const field of fields) resized.observe(textBox(field));
}

// What moving the focus into a field and back, and editing it, tells the page's own listeners:
// nothing of a write of the page's own, which is no edit of the user's and no move of the focus.
// A field edited fires change as the focus leaves it.
const writeEvents = ['focus', 'blur', 'focusin', 'focusout', 'beforeinput', 'input', 'change'];

/** @param {Event} event */
const unheard = (event) => event.stopImmediatePropagation();

/**
 * Writes `text` over the whole of a field's text as one step of its undo history, as typing
 * over it is, so that Ctrl+Z brings back what it replaced: a value set from script has no undo.
 * The engine edits only the focused field, so the focus visits it and goes back, unheard by the
 * page. Where the engine cannot edit so, the value is set.
 * @param {HTMLInputElement} box
 * @param {string} text
 */
function writeUndoably(box, text) {
  const before = document.activeElement;
  for (const type of writeEvents) window.addEventListener(type, unheard, true);
  try {
    box.focus({ preventScroll: true });
    if (document.activeElement === box) {
      box.select();
      if (text) document.execCommand('insertText', false, text);
      else document.execCommand('delete');
    }
    if (box.value !== text) box.value = text;
    box.setSelectionRange(0, 0);
    if (before !== box) {
      if (before instanceof HTMLElement && before !== document.body) {
        before.focus({ preventScroll: true });
      }
      if (document.activeElement === box) box.blur();
    }
  } finally {
    for (const type of writeEvents) window.removeEventListener(type, unheard, true);
  }
}

/**
 * Shows the texts of the fields, each from its first character, shortened where it does not fit.
 * A field whose text changes keeps what it held in its undo history.
 * @param {(field: number) => string} textOf
 */
export function showTexts(textOf) {
  for (const field of fields) {
    const box = textBox(field);
    const text = textOf(field);
    if (box.value !== text) writeUndoably(box, text);
    box.scrollLeft = 0;
    elide(field);
  }
}

// The tooltip each field had from the page, put back once its result is current again.
/** @type {Map<number, string | null>} */
const ownTitles = new Map();

// What each result out of date says now, and what was last announced of it, in which line.
/** @type {Map<HTMLInputElement, string>} */
const outOfDateSays = new Map();
/** @type {Map<HTMLInputElement, { says: string, line: HTMLElement }>} */
const outOfDateTold = new Map();

/**
 * Shows each field's result current, or out of date: its text kept, in grey, with what
 * `saysOf` gives ('' for a current result or none) as its tooltip and accessible description,
 * and in the task layout as a line under the field.
 * @param {(field: number) => string} saysOf
 */
export function showOutOfDate(saysOf) {
  for (const field of fields) {
    const box = textBox(field);
    const says = saysOf(field);
    box.classList.toggle('out-of-date', says !== '');
    elided(field).classList.toggle('out-of-date', says !== '');
    if (says) outOfDateSays.set(box, says);
    else outOfDateSays.delete(box);
    const note = noteOf(box, 'out-of-date-note');
    if (note) {
      if (note.textContent !== says) note.textContent = says;
      note.hidden = says === '';
    }
    if (says) {
      if (!ownTitles.has(field)) ownTitles.set(field, box.getAttribute('title'));
      // Written only when it changes: this runs at every keystroke, and each change of a
      // description is news to assistive technology.
      if (box.getAttribute('aria-description') !== says) {
        box.title = says;
        box.setAttribute('aria-description', says);
      }
    } else if (ownTitles.has(field)) {
      const own = ownTitles.get(field);
      if (own === null || own === undefined) box.removeAttribute('title');
      else box.title = own;
      box.removeAttribute('aria-description');
      ownTitles.delete(field);
    }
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

/**
 * Lets the dialog's button close it, as Escape does. From a press of Enter on a button to that
 * key's release its auto-repeats do nothing, wherever the focus has gone, as in the window: the
 * dialog that the press opened has the focus, and would be closed by them before it is read.
 */
export function closesFailure() {
  const dialog = /** @type {HTMLDialogElement} */ (element('failure'));
  element('failure-close').addEventListener('click', () => dialog.close());
  /** @param {KeyboardEvent} event */
  const keyOf = (event) => event.code || event.key;
  /** @type {string | null} */
  let held = null;
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    if (!event.repeat) {
      // Pressed anew, also after a release that went to another window.
      held = event.target instanceof HTMLButtonElement ? keyOf(event) : null;
    } else if (keyOf(event) === held) {
      event.preventDefault();
    }
  }, { capture: true });
  window.addEventListener('keyup', (event) => {
    if (keyOf(event) === held) held = null;
  }, { capture: true });
}

/**
 * Writes the user's decimal separator into the tooltips, which the page holds as written under
 * Italian settings, at the places their `data-decimals` give (offsets in the title, ascending):
 * "k = 1,73 per Trifase, k = 1 per Monofase" has one separator and two commas.
 * @param {string} decimalSeparator
 */
export function writeToolTips(decimalSeparator) {
  for (const control of document.querySelectorAll('[data-decimals]')) {
    const title = control.getAttribute('title') ?? '';
    const offsets = (control.getAttribute('data-decimals') ?? '').split(' ').map(Number);
    let written = '';
    let from = 0;
    for (const offset of offsets) {
      written += title.slice(from, offset) + decimalSeparator;
      from = offset + 1;
    }
    control.setAttribute('title', written + title.slice(from));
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

const startFailure = 'Vornalt non è riuscito ad avviarsi. Ricaricare la pagina; se il '
  + 'problema resta, il sito è incompleto.';

/** Puts in place of the form, whose buttons could do nothing, the message that it cannot start. */
export function showStartFailure() {
  const page = document.createElement('main');
  page.id = 'start-failure';
  const title = document.createElement('h1');
  title.textContent = document.title;
  const message = document.createElement('p');
  message.setAttribute('role', 'alert');
  message.textContent = startFailure;
  page.append(title, message);
  document.getElementById('failure')?.remove();
  const form = document.getElementById('Form1');
  if (form) form.replaceWith(page);
  else document.body.prepend(page);
}

/**
 * Where a new version will be announced: an empty live region at the page's top from the start,
 * as a region added with its text is not always read.
 */
function updateNotice() {
  let notice = document.getElementById('update');
  if (!notice) {
    notice = document.createElement('div');
    notice.id = 'update';
    notice.setAttribute('role', 'status');
    document.body.prepend(notice);
  }
  return notice;
}

/** Makes the place of the new version's notice. */
export const awaitsUpdates = () => { updateNotice(); };

/**
 * Says politely that a new version is ready, with a button that takes it over.
 * @param {() => void} update
 */
export function offerUpdate(update) {
  const notice = updateNotice();
  if (notice.childElementCount > 0) return;
  const text = document.createElement('p');
  text.textContent = 'È disponibile una nuova versione di Vornalt.';
  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'update-now';
  button.textContent = 'Aggiorna';
  button.addEventListener('click', () => {
    button.disabled = true;
    update();
  });
  notice.append(text, button);
}

// What the task layout adds for a finger and a phone's keyboard. The window's drawing keeps the
// browser's own behaviour.

const inTaskLayout = () => document.documentElement.dataset.layout !== 'drawing';

/**
 * The line of that class that the page writes under a field, if any.
 * @param {HTMLElement} box
 * @param {string} className
 */
const noteOf = (box, className) => /** @type {HTMLElement | null} */ (
  document.querySelector(`.${className}[data-of="${box.id}"]`));

/** @param {EventTarget | null} target */
const isField = (target) => target instanceof HTMLInputElement && target.type === 'text';

/**
 * In the task layout, a tap or click that brings the focus into a field selects its whole text,
 * so that what is typed replaces it: a thumb rarely lands on the text's end, and a digit put
 * after "1" turns a cross-section of 4 into 14. A tap in a field that has the focus already
 * places the caret, as the browser does.
 */
export function selectsOnTap() {
  /** @type {HTMLInputElement | null} */
  let entered = null;
  document.addEventListener('pointerdown', (event) => {
    const box = event.target;
    entered = isField(box) && document.activeElement !== box && inTaskLayout()
      ? /** @type {HTMLInputElement} */ (box) : null;
  }, { capture: true });
  document.addEventListener('pointercancel', () => { entered = null; }, { capture: true });
  // The click comes after the browser has placed the caret where the tap was; a part of the
  // text selected by a drag stays selected.
  document.addEventListener('click', (event) => {
    if (entered && event.target === entered && document.activeElement === entered
      && entered.selectionStart === entered.selectionEnd) {
      entered.select();
    }
    entered = null;
  }, { capture: true });
}

/**
 * In the task layout, the keyboard's action key (Enter) in a field moves the focus to the next
 * step of the work that the page names in the field's data-next, a field with its text selected
 * or a command, which it does not press; from a field with no next step it closes the keyboard.
 */
export function entersNextStep() {
  // From a press that moved the focus to that key's release, its auto-repeats would press the
  // button the focus has moved to.
  let moved = false;
  window.addEventListener('keydown', (event) => {
    if (moved && event.key === 'Enter' && event.repeat) event.preventDefault();
  }, { capture: true });
  window.addEventListener('keyup', (event) => {
    if (event.key === 'Enter') moved = false;
  }, { capture: true });
  document.addEventListener('keydown', (event) => {
    const box = event.target;
    if (event.key !== 'Enter' || event.isComposing || !isField(box) || !inTaskLayout()) return;
    const from = /** @type {HTMLInputElement} */ (box);
    // Also keeps the key from pressing the button it moves to.
    event.preventDefault();
    moved = true;
    const next = from.dataset.next ? document.getElementById(from.dataset.next) : null;
    if (!next) {
      from.blur();
      return;
    }
    next.focus();
    if (next instanceof HTMLInputElement) next.select();
  });
}

/**
 * Brings the field that a command has just written into view where it is not, as under a
 * phone's browser bars it may be below the screen's edge.
 * @param {number} command
 */
export function showsResult(command) {
  const field = writes.get(command);
  if (field !== undefined) textBox(field).scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

/**
 * Tells a screen reader, politely and once, of each result that has gone out of date since it
 * was last told, in the task layout, where the line under the field says it to the eye. Called
 * after a command and when a field's change is committed, not at every keystroke. A result
 * current again takes its line out of the live region.
 */
export function announceOutOfDate() {
  for (const [box, told] of outOfDateTold) {
    if (outOfDateSays.get(box) !== told.says) {
      told.line.remove();
      outOfDateTold.delete(box);
    }
  }
  if (!inTaskLayout()) return;
  for (const [box, says] of outOfDateSays) {
    if (outOfDateTold.has(box)) continue;
    const line = document.createElement('span');
    line.textContent = `${box.labels?.[0]?.textContent ?? ''}: ${says}`;
    // After the result a command has just announced, if any.
    element('announcer').append(line);
    outOfDateTold.set(box, { says, line });
  }
}
