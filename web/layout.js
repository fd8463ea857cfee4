// Chooses the page's layout and says it in data-layout on the root, which the styles key on: the
// window's drawing ("drawing") where the page is at least as wide as the window, the pointer is
// fine (or there is none) and every caption fits where the window draws it; the task layout
// ("task") everywhere else: on a touch screen, in a narrow or zoomed window, under a large
// minimum font size. The elements are put in the order of the layout shown, so that reading,
// Tab and what is seen agree in both.

const root = document.documentElement;
const form = /** @type {HTMLElement} */ (document.getElementById('Form1'));
const room = (() => {
  const wide = `(min-width: ${form.dataset.width}px)`;
  return matchMedia(`${wide} and (pointer: fine), ${wide} and (pointer: none)`);
})();

// The page is written in the task order; each element that moves has its place in the drawing.
/** @type {Map<Element, number>} */
const written = new Map();
for (const element of form.querySelectorAll('[data-drawn]')) written.set(element, written.size);

/**
 * Puts the elements of the form and of each of its groups in the order of `layout`.
 * @param {'drawing' | 'task'} layout
 */
function order(layout) {
  /** @param {Element} element */
  const place = (element) => (layout === 'drawing'
    ? Number(/** @type {HTMLElement} */ (element).dataset.drawn) : written.get(element) ?? 0);
  const focused = document.activeElement;
  for (const parent of [form, ...form.querySelectorAll('fieldset')]) {
    const placed = [...parent.children].filter((child) => written.has(child));
    const wanted = [...placed].sort((a, b) => place(a) - place(b));
    if (wanted.every((child, i) => child === placed[i])) continue;
    const after = placed[placed.length - 1].nextSibling;
    for (const child of wanted) parent.insertBefore(child, after);
  }
  // Moving an element takes the focus away from it.
  if (focused instanceof HTMLElement && document.activeElement !== focused) {
    focused.focus({ preventScroll: true });
  }
}

// A text's box holds its font's whole line, leading included, which in the window already comes
// within a pixel or two of the next control ("Corrente Ampere" under its field).
const slack = 2;

/**
 * @param {DOMRect} a
 * @param {DOMRect} b
 */
const overlap = (a, b) => a.left < b.right - slack && b.left < a.right - slack
  && a.top < b.bottom - slack && b.top < a.bottom - slack;

/**
 * Whether, in the drawing now laid out, every caption stands inside its control, clear of the
 * other captions and of every field, button and radio: a larger font than the window's makes a
 * caption spill out of its button or run into the control below it. A label's own box draws
 * nothing, and may overlap another control as it does in the window.
 */
function captionsFit() {
  const captions = [...form.querySelectorAll('#Form1 > label, #Form1 > button, fieldset > label, '
    + 'fieldset:not(.unframed) > legend')];
  const range = document.createRange();
  const texts = captions.map((caption) => {
    range.selectNodeContents(caption.querySelector('span') ?? caption);
    return range.getBoundingClientRect();
  });
  const drawn = [...form.querySelectorAll('#Form1 > button, #Form1 > input, '
    + 'input[type="radio"]')].map((control) => ({ control, box: control.getBoundingClientRect() }));
  return captions.every((caption, i) => {
    const box = caption.getBoundingClientRect();
    const text = texts[i];
    return text.left >= box.left - slack && text.right <= box.right + slack
      && text.top >= box.top - slack && text.bottom <= box.bottom + slack
      && texts.every((other, j) => j === i || !overlap(text, other))
      && drawn.every(({ control, box: other }) => control === caption || caption.contains(control)
        || !overlap(text, other));
  });
}

/**
 * In the task layout, stacks the controls that stand side by side where large text makes a
 * caption spill out of one of the form's labels or buttons: tried side by side each time.
 */
function stack() {
  delete root.dataset.stacked;
  if (root.dataset.layout !== 'task') return;
  const spills = [...form.querySelectorAll('#Form1 > label, #Form1 > button')]
    .some((caption) => caption.scrollWidth > caption.clientWidth + 1);
  if (spills) root.dataset.stacked = '';
}

/** @param {'drawing' | 'task'} layout */
function show(layout) {
  if (root.dataset.layout === layout) return;
  root.dataset.layout = layout;
  order(layout);
}

// Tried in the drawing and taken back at once where its captions do not fit: the page is laid
// out, not painted, in between.
function choose() {
  if (room.matches) {
    show('drawing');
    if (captionsFit()) {
      stack();
      return;
    }
  }
  show('task');
  stack();
}

choose();
room.addEventListener('change', choose);
addEventListener('resize', stack);
// A caption in the drawing's font, whose size changes as that font loads, and as the minimum
// font size or the text zoom changes.
const probe = document.createElement('span');
probe.className = 'probe';
probe.setAttribute('aria-hidden', 'true');
probe.textContent = 'Calcola Corrente';
document.body.append(probe);
new ResizeObserver(choose).observe(probe);
document.fonts?.ready.then(choose);
