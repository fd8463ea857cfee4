// What the page's scripts know of its controls, all of it from the window's description, which
// the page generator wrote into the page: the ids of the fields', options' and commands' elements,
// each at the number the core knows it by, the field each command writes, the caption that the
// layout measures, and the control that has the focus at start.

/**
 * @typedef {object} Controls
 * @property {string[]} fields the id of each field's text box, by the field's number
 * @property {string[]} options the id of each option's radio, by the option's number
 * @property {{ id: string, writes: number }[]} commands each command's button and the number of
 *   the field it writes, by the command's number
 * @property {string} measured a caption in the drawing's font, whose size tells the layout that
 *   the font has changed
 * @property {string} focused the id of the control that has the focus at start
 */

const written = document.getElementById('controls');
if (!written) throw new Error('the page has no list of its controls');

/** @type {Controls} */
export const controls = JSON.parse(written.textContent ?? '');

/**
 * The numbers from 0 to one short of `count`.
 * @param {number} count
 */
const numbers = (count) => Array.from({ length: count }, (_, number) => number);

/** The fields' numbers. */
export const fields = numbers(controls.fields.length);

/** The options' numbers. */
export const options = numbers(controls.options.length);

/** The commands' numbers. */
export const commands = numbers(controls.commands.length);
