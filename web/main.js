// Starts the page: the core, the user's regional settings, and each button bound to its command.
import { loadCore } from './core.js';
import { numberForms } from './number_forms.js';
import * as view from './view.js';

const core = await loadCore(new URL('vornalt.wasm', import.meta.url));
const forms = numberForms(navigator.languages?.[0] ?? navigator.language);
if (!core.setSettings(forms)) core.setSettings(numberForms('it-IT'));

view.writeToolTips(forms.decimalSeparator);
view.keypadTypes(forms.decimalSeparator);
view.closesFailure();
view.elides();

// The page's controls hold the state between commands. The core is handed all of it before a
// command, which reads it, and after every change, so that it tells which results no longer
// match it.
const handOver = () => {
  for (const field of view.fields) core.setText(field, view.textBox(field).value);
  for (const option of view.options) if (view.option(option).checked) core.select(option);
};
const showOutOfDate = () => view.showOutOfDate((field) => core.outOfDate(field));

for (const command of view.commands) {
  view.button(command).addEventListener('click', () => {
    handOver();
    const failure = core.run(command);
    view.showTexts((field) => core.text(field));
    showOutOfDate();
    if (failure) view.showFailure(failure);
    else view.announce(command);
  });
}
for (const type of ['input', 'change']) {
  document.addEventListener(type, () => {
    handOver();
    showOutOfDate();
  });
}

if (document.activeElement === document.body) view.button(1).focus();
document.documentElement.dataset.ready = '';
performance.mark('vornalt-ready');

navigator.serviceWorker?.register('sw.js').catch(() => {
  // Without a service worker (a private window, a plain http host) the page still works online.
});
