// Times one command of the module: natively, inside the module under node's WASI, and called
// from JavaScript as the page calls it, texts encoded into the exchange buffer and decoded out.
// Prints each as nanoseconds per command and as a ratio to the native run. The page tells the
// numbers of the fields, options and commands.
//     node command_time.mjs REACTOR.wasm COMMAND.wasm NATIVE-COMMAND WASI-RUN PAGE.html
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [reactorPath, commandPath, nativePath, wasiRun, pagePath] = process.argv.slice(2);
/** @type {import('../../web/controls.js').Controls} */
const controls = JSON.parse(/<script type="application\/json" id="controls">(.*?)<\/script>/s
  .exec(readFileSync(pagePath, 'utf8'))?.[1] ?? '');
/** @param {string} id */
const field = (id) => controls.fields.indexOf(id);
/** @param {string} id */
const option = (id) => controls.options.indexOf(id);
/** @param {string} id */
const command = (id) => controls.commands.findIndex((each) => each.id === id);
const rounds = 15;
const commands = 60000;

/** @param {string[]} command @returns {number} nanoseconds per command */
function timeProgram(command) {
  const [program, ...args] = command;
  const output = execFileSync(program, [...args, String(rounds), String(commands)], {
    encoding: 'utf8',
  });
  return Number.parseFloat(output);
}

/** @returns {Promise<number>} nanoseconds per command, called from JavaScript */
async function timeReactor() {
  const stub = () => 52; // ENOSYS: the core writes to no file
  const { instance } = await WebAssembly.instantiate(readFileSync(reactorPath), {
    wasi_snapshot_preview1: { fd_close: stub, fd_seek: stub, fd_write: stub },
  });
  const core = /** @type {Record<string, Function> & { memory: WebAssembly.Memory }} */ (
    instance.exports
  );
  core._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const address = core.vornalt_buffer();
  const size = core.vornalt_buffer_size();
  /** @param {number} field @param {string} text */
  const setText = (field, text) => {
    const view = new Uint8Array(core.memory.buffer, address, size);
    core.vornalt_set_text(field, encoder.encodeInto(text, view).written);
  };
  /** @param {number} field */
  const text = (field) =>
    decoder.decode(new Uint8Array(core.memory.buffer, address, core.vornalt_text(field)));

  core.vornalt_select(option('Option1'));
  core.vornalt_select(option('Option13'));
  const [power, current, length, drop] = ['Text2', 'Text3', 'Text4', 'Text1'].map(field);
  const [corrente, caduta, ampere] = ['Command6', 'Command2', 'Command1'].map(command);
  let written = 0;
  const session = () => {
    setText(power, '1.234,5');
    core.vornalt_run(corrente);
    written += text(current).length;
    setText(length, '27,5');
    core.vornalt_run(caduta);
    written += text(drop).length;
    core.vornalt_run(ampere);
    written += text(power).length;
  };
  const perCommand = [];
  for (let round = 0; round < rounds; ++round) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < commands / 3; ++i) session();
    perCommand.push(Number(process.hrtime.bigint() - start) / commands);
  }
  perCommand.sort((a, b) => a - b);
  if (written === 0) throw new Error('the commands wrote nothing');
  return perCommand[Math.floor(rounds / 2)];
}

const native = timeProgram([nativePath]);
const inModule = timeProgram([wasiRun, commandPath]);
const fromJavaScript = await timeReactor();
console.log(`one command, median of ${rounds} rounds of ${commands}:`);
for (const [name, ns] of /** @type {[string, number][]} */ ([
  ['native (g++)', native],
  ['WebAssembly under node, loop inside the module', inModule],
  ['WebAssembly called from JavaScript, as the page does', fromJavaScript],
])) {
  console.log(`  ${name}: ${ns.toFixed(0)} ns, ${(ns / native).toFixed(2)}x native`);
}
