// Starts the page: the core, the user's regional settings, and each button bound to its command;
// or, where anything stops that, the message that the page cannot start in place of the form.
import { loadCore } from './core.js';
import { italian, userNumberForms } from './number_forms.js';
import * as view from './view.js';

/** @type {import('./core.js').Core | null} */
let core = null;

// The page's controls hold the state between commands. The core is handed all of it before a
// command, which reads it, and after every change, so that it tells which results no longer
// match it.
/** @param {import('./core.js').Core} ready */
function handOver(ready) {
  for (const field of view.fields) ready.setText(field, view.textBox(field).value);
  for (const option of view.options) if (view.option(option).checked) ready.select(option);
}

/** @param {import('./core.js').Core} ready */
const showOutOfDate = (ready) => view.showOutOfDate((field) => ready.outOfDate(field));

/** @param {number} command */
function run(command) {
  if (!core) return;
  const ready = core;
  handOver(ready);
  const failure = ready.run(command);
  view.showTexts((field) => ready.text(field));
  showOutOfDate(ready);
  if (failure) view.showFailure(failure);
  else {
    view.announce(command);
    view.announceOutOfDate();
    view.showsResult(command);
  }
}

// The buttons are seen before the module has arrived: a tap then is kept, and runs once it has;
// a second tap on the same button before then adds nothing, as it would write the same result.
/** @type {number[]} */
const tapped = [];
try {
  // Before any tap, so that a held Enter's auto-repeats click nothing while the module loads.
  view.closesFailure();
  view.selectsOnTap();
  view.entersNextStep();
  for (const command of view.commands) {
    view.button(command).addEventListener('click', () => {
      if (core) run(command);
      else if (!tapped.includes(command)) tapped.push(command);
    });
  }
  const loaded = await loadCore(new URL('vornalt.wasm', import.meta.url));
  let forms = userNumberForms();
  if (!loaded.setSettings(forms)) {
    forms = italian();
    if (!loaded.setSettings(forms)) throw new Error('the core refuses Italian settings');
  }
  view.writeToolTips(forms.decimalSeparator);
  view.keypadTypes(forms.decimalSeparator);
  view.elides();
  core = loaded;
  for (const type of ['input', 'change']) {
    document.addEventListener(type, () => {
      handOver(loaded);
      showOutOfDate(loaded);
      if (type === 'change') view.announceOutOfDate();
    });
  }
  if (document.activeElement === document.body) view.button(1).focus();
  document.documentElement.dataset.ready = '';
  performance.mark('vornalt-ready');
} catch (error) {
  console.error('Vornalt could not start:', error);
  view.showStartFailure();
}
// Outside the start: what a command does is no failure to start.
for (const command of tapped.splice(0)) run(command);

/**
 * Keeps one version of the site for use offline; says when a new one is waiting, and takes it
 * over whole, by a reload, once the user asks. A phone app is rarely closed: the page also looks
 * for a new version when it is shown again.
 * @param {ServiceWorkerContainer} workers
 */
async function watchVersions(workers) {
  const registration = await workers.register('sw.js');
  view.awaitsUpdates();
  let asked = false;
  workers.addEventListener('controllerchange', () => {
    if (asked) location.reload();
  });
  const offer = () => {
    // Without a controller this is the first version, which takes over by itself.
    if (!registration.waiting || !workers.controller) return;
    view.offerUpdate(() => {
      asked = true;
      if (registration.waiting) registration.waiting.postMessage('skipWaiting');
      else location.reload();
    });
  };
  /** @param {ServiceWorker | null} installing */
  const offerOnceInstalled = (installing) => {
    installing?.addEventListener('statechange', () => {
      if (installing.state === 'installed') offer();
    });
  };
  offer();
  // A version found by the load's own check may be installing already, its updatefound gone.
  offerOnceInstalled(registration.installing);
  registration.addEventListener('updatefound', () => offerOnceInstalled(registration.installing));
  let hidden = document.visibilityState === 'hidden';
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') hidden = true;
    else if (hidden) {
      hidden = false;
      registration.update().catch(() => {
        // Offline: the next time it is shown.
      });
    }
  });
}

if (navigator.serviceWorker) {
  watchVersions(navigator.serviceWorker).catch(() => {
    // Without a service worker (a private window, a plain http host) the page still works online.
  });
}
