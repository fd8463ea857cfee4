// The calculator's core, compiled to WebAssembly, behind a few typed functions. Texts cross into
// the module as UTF-8 through its one exchange buffer, each length checked against its size.

/**
 * The number forms of a regional setting, as the core reads and writes numbers.
 * @typedef {object} NumberForms
 * @property {string} decimalSeparator
 * @property {string} groupSeparator
 * @property {string} zeroDigit
 * @property {string} minusSign
 * @property {string} plusSign
 * @property {string} exponentSymbol
 * @property {number} firstGroupSize
 * @property {number} higherGroupSize
 * @property {number} minimumGroupingDigits
 */

/**
 * What a command ended with: nothing wrong, or the field at fault and the window's message.
 * @typedef {{ field: number, message: string } | null} Failure
 */

/**
 * @typedef {object} Exports
 * @property {WebAssembly.Memory} memory
 * @property {() => void} _initialize
 * @property {() => number} vornalt_buffer
 * @property {() => number} vornalt_buffer_size
 * @property {(length: number) => number} vornalt_set_settings
 * @property {() => void} vornalt_reset
 * @property {(field: number, length: number) => number} vornalt_set_text
 * @property {(field: number) => number} vornalt_text
 * @property {(option: number) => number} vornalt_select
 * @property {(command: number) => number} vornalt_run
 * @property {() => number} vornalt_message
 * @property {(field: number) => number} vornalt_out_of_date
 */

// The module writes nothing and opens nothing: the three system calls it links are answered
// "not supported" (WASI's ENOSYS).
const notSupported = () => 52;
const wasi = { fd_close: notSupported, fd_seek: notSupported, fd_write: notSupported };

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { fatal: true });

export class Core {
  /** @param {WebAssembly.Instance} instance */
  constructor(instance) {
    /** @type {Exports} */
    this.exports = /** @type {any} */ (instance.exports);
    this.exports._initialize();
    this.address = this.exports.vornalt_buffer();
    this.capacity = this.exports.vornalt_buffer_size();
  }

  /**
   * Puts a text in the exchange buffer and returns its length in bytes; throws a RangeError
   * when it does not fit.
   * @param {string} text
   */
  put(text) {
    const bytes = encoder.encode(text);
    if (bytes.length > this.capacity) throw new RangeError(`text of ${bytes.length} bytes`);
    new Uint8Array(this.exports.memory.buffer, this.address, bytes.length).set(bytes);
    return bytes.length;
  }

  /** @param {number} length */
  take(length) {
    if (length > this.capacity) throw new RangeError(`result of ${length} bytes`);
    return decoder.decode(new Uint8Array(this.exports.memory.buffer, this.address, length));
  }

  /**
   * Reads and writes numbers as `forms` say from now on; false, with the settings unchanged,
   * when the core refuses them.
   * @param {NumberForms} forms
   */
  setSettings(forms) {
    const fields = [forms.decimalSeparator, forms.groupSeparator, forms.zeroDigit,
      forms.minusSign, forms.plusSign, forms.exponentSymbol, forms.firstGroupSize,
      forms.higherGroupSize, forms.minimumGroupingDigits];
    return this.exports.vornalt_set_settings(this.put(fields.join('\n'))) === 0;
  }

  reset() {
    this.exports.vornalt_reset();
  }

  /**
   * Replaces the text of Text1…Text5; throws a RangeError on a text longer than the buffer.
   * @param {number} field
   * @param {string} text
   */
  setText(field, text) {
    if (this.exports.vornalt_set_text(field, this.put(text)) !== 0) {
      throw new RangeError(`no field Text${field}`);
    }
  }

  /** @param {number} field */
  text(field) {
    return this.take(this.exports.vornalt_text(field));
  }

  /** @param {number} option */
  select(option) {
    if (this.exports.vornalt_select(option) !== 0) throw new RangeError(`no Option${option}`);
  }

  /**
   * Runs the command of Command<n>.
   * @param {number} command
   * @returns {Failure}
   */
  run(command) {
    const result = this.exports.vornalt_run(command);
    if (result < 0) throw new RangeError(`no command Command${command}`);
    if (result === 0) return null;
    return { field: result, message: this.take(this.exports.vornalt_message()) };
  }

  /**
   * What Text<n> says while its result was worked out from other texts or options than the
   * core was last handed, naming the button to press again; '' while it is current or holds
   * no result.
   * @param {number} field
   */
  outOfDate(field) {
    return this.take(this.exports.vornalt_out_of_date(field));
  }
}

/**
 * Compiles the module as it downloads where the host says application/wasm; else, or where the
 * browser refuses that for any reason, from its bytes, taken from a copy of the same response
 * rather than fetched again.
 * @param {Response} response
 */
async function compile(response) {
  const type = response.headers.get('Content-Type')?.split(';')[0].trim().toLowerCase();
  if (type !== 'application/wasm' || typeof WebAssembly.compileStreaming !== 'function') {
    return WebAssembly.compile(await response.arrayBuffer());
  }
  const spare = response.clone();
  try {
    return await WebAssembly.compileStreaming(response);
  } catch (refused) {
    try {
      return await WebAssembly.compile(await spare.arrayBuffer());
    } catch (error) {
      throw new Error(String(error), { cause: refused });
    }
  }
}

/** @type {Map<string, Promise<WebAssembly.Module>>} the modules compiled, by address */
const compiled = new Map();

/**
 * The module at `url`, fetched and compiled once for the page; throws when it cannot be.
 * @param {string | URL} url
 */
function compiledAt(url) {
  const address = new URL(url, location.href).href;
  let module = compiled.get(address);
  if (!module) {
    module = fetch(address).then((response) => {
      if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
      return compile(response);
    });
    compiled.set(address, module);
  }
  return module;
}

/**
 * Starts a core of its own from the module at `url`, whatever Content-Type its host sends;
 * throws when it cannot.
 * @param {string | URL} url
 */
export async function loadCore(url) {
  const instance = await WebAssembly.instantiate(await compiledAt(url),
    { wasi_snapshot_preview1: wasi });
  return new Core(instance);
}

// The page's own module, asked for as soon as this script runs, which the page has it do on
// its own: the module compiles as it downloads, while the rest of the page arrives. A failure
// here is reported by the start, whose loadCore gets the same one.
compiledAt(new URL('vornalt.wasm', import.meta.url)).catch(() => {});
