// How many lines each caption of the window's drawing takes on the page, and how many it takes in
// the window: "Calcola Potenza", "Calcola Corrente" and "Corrente Ampere" two, every other one.

/** The captions the window draws on two lines. */
export const twoLines = ['Command1', 'Command6', 'Label2'];

/** @param {Record<string, number>} lines */
export const windowLines = (lines) => Object.fromEntries(Object.keys(lines)
  .map((id) => [id, twoLines.includes(id) ? 2 : 1]));

/**
 * An expression giving, once the page's fonts are loaded, the layout shown and the lines of each
 * of the 27 captions (labels, buttons, options and framed legends), by the id of its control.
 */
export const captionLines = `document.fonts.ready.then(() => {
  const range = document.createRange();
  const captions = document.querySelectorAll('#Form1 > label, #Form1 > button, '
    + 'fieldset > label, fieldset:not(.unframed) > legend');
  return { layout: document.documentElement.dataset.layout, lines: Object.fromEntries(
    [...captions].map((caption) => {
      range.selectNodeContents(caption.querySelector('span') ?? caption);
      const tops = [...range.getClientRects()].filter((r) => r.width > 0)
        .map((r) => Math.round(r.top));
      return [caption.id || caption.htmlFor || caption.textContent, new Set(tops).size];
    })) };
})`;
