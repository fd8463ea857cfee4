// The three browser engines behind one small interface, each Debian's own browser: Chromium
// through playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi, and WebKitGTK
// through its WebKitWebDriver with selenium-webdriver (under Xvfb, as WebKitGTK needs a display).
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { Builder, By, Key } from 'selenium-webdriver';
import { chromiumFlags, chromiumPath, launchChromium } from './chromium.mjs';
import { ready, waitUntil } from './wait.mjs';

/**
 * A page of one engine, in one locale, as a test drives it.
 * @typedef {object} Tab
 * @property {(url: string, size: { width: number, height: number }, until?: string)
 *   => Promise<void>} open loads the url at that viewport size and waits until the page is
 *   ready, or until the expression `until` holds
 * @property {(id: string) => Promise<void>} click
 * @property {(id: string) => Promise<void>} tap touches the control once, a few pixels inside
 *   its right end, as a thumb aiming after a field's text does; with a touch screen only
 * @property {(text: string) => Promise<void>} type types at the focus
 * @property {(key: Keys) => Promise<void>} press
 * @property {(key: HeldKeys) => Promise<void>} hold presses the key, holds it down for a few of
 *   its auto-repeats (KeyboardEvent.repeat), then releases it
 * @property {(source: string) => Promise<any>} evaluate the value of an expression in the page;
 *   a promise is awaited
 * @property {() => Promise<Uint8Array>} screenshot a PNG of what the viewport shows
 * @property {(size: { width: number, height: number }) => Promise<void>} resize the viewport's
 *   size, with the page kept
 * @property {() => string[]} [problems] the page's errors since it was opened, where the engine's
 *   driver reports them (WebKitWebDriver does not)
 */

/**
 * What a browser is set to, beyond its language: a touch screen as its only pointer, a dark
 * colour scheme, a minimum font size in CSS pixels, a zoom of the text alone in percent (as a
 * desktop's text scale gives it). `cannot` says which an engine cannot take.
 * @typedef {{ touch?: boolean, dark?: boolean, minimumFontSize?: number, textZoom?: number }}
 *   Settings
 */

/** @typedef {'Enter' | 'Escape' | 'Tab' | 'NumpadDecimal'} HeldKeys */

/**
 * A key, or a chord of modifiers held while a letter's key is pressed ('Control+Shift+KeyZ').
 * @typedef {HeldKeys | 'Control+KeyZ' | 'Control+Shift+KeyZ' | 'Control+KeyY'} Keys
 */

/**
 * @typedef {object} Engine
 * @property {string} name
 * @property {(locale: string, settings?: Settings) => Promise<Tab>} tab a tab whose browser
 *   prefers that language
 * @property {() => Promise<void>} quit
 */

/**
 * A tab over a page of playwright-core or puppeteer-core, whose calls are alike but for the
 * viewport's. It keeps the page's uncaught errors and console errors (a policy's refusals among
 * them) since the last load.
 * @param {{ goto: (url: string) => Promise<unknown>, click: (selector: string) => Promise<void>,
 *   keyboard: { type: (text: string) => Promise<void>, press: (key: any) => Promise<void>,
 *     down: (key: any) => Promise<void>, up: (key: any) => Promise<void> },
 *   evaluate: (source: string) => Promise<any>, screenshot: () => Promise<Uint8Array>,
 *   on: (event: any, listener: (value: any) => void) => unknown }} page
 * @param {(size: { width: number, height: number }) => Promise<void>} resize
 * @param {(x: number, y: number) => Promise<void>} touch a tap at that point of the viewport
 * @returns {Tab}
 */
function pageTab(page, resize, touch) {
  /** @type {string[]} */
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  return {
    problems: () => [...problems],
    async open(url, size, until = ready) {
      problems.length = 0;
      await resize(size);
      await page.goto(url);
      await waitUntil((source) => page.evaluate(source), until);
    },
    resize,
    click: (id) => page.click(`#${id}`),
    // At the point of the viewport where the control is now, without scrolling it into view.
    async tap(id) {
      const { x, y } = await page.evaluate(`(() => {
        const r = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
        return { x: r.right - 6, y: (r.top + r.bottom) / 2 };
      })()`);
      await touch(x, y);
    },
    type: (text) => page.keyboard.type(text),
    // Chords key by key: puppeteer-core's press takes one key only.
    async press(key) {
      const keys = key.split('+');
      const last = keys.pop() ?? key;
      for (const modifier of keys) await page.keyboard.down(modifier);
      await page.keyboard.press(last);
      for (const modifier of keys.reverse()) await page.keyboard.up(modifier);
    },
    // Both drivers mark a press of a key already down as an auto-repeat.
    async hold(key) {
      for (let press = 0; press < 4; press += 1) await page.keyboard.down(key);
      await page.keyboard.up(key);
    },
    evaluate: (source) => page.evaluate(source),
    screenshot: () => page.screenshot(),
  };
}

/** @returns {Promise<Engine>} */
async function chromiumEngine() {
  const browser = await launchChromium();
  /** @type {import('playwright-core').BrowserContext[]} */
  const contexts = [];
  /** @type {import('playwright-core').Browser[]} */
  const others = [];
  /** @type {string[]} */
  const profiles = [];
  return {
    name: 'chromium',
    async tab(locale, settings = {}) {
      const options = { hasTouch: settings.touch ?? false, isMobile: settings.touch ?? false,
        colorScheme: settings.dark ? /** @type {const} */ ('dark') : /** @type {const} */ ('light') };
      let context;
      if (settings.minimumFontSize) {
        // The minimum font size is a preference of the profile, read at start.
        const profile = mkdtempSync(join(tmpdir(), 'vornalt-chromium-'));
        profiles.push(profile);
        mkdirSync(join(profile, 'Default'));
        writeFileSync(join(profile, 'Default', 'Preferences'), JSON.stringify({
          webkit: { webprefs: { minimum_font_size: settings.minimumFontSize } } }));
        context = await chromium.launchPersistentContext(profile, { ...options, locale,
          executablePath: chromiumPath, headless: true, args: chromiumFlags });
      } else if (isTag(locale)) {
        context = await browser.newContext({ ...options, locale });
      } else {
        // A tag that Intl refuses cannot be a context's locale: it is a browser's own language.
        const other = await launchChromium([`--accept-lang=${locale}`]);
        others.push(other);
        context = await other.newContext(options);
      }
      contexts.push(context);
      const page = context.pages()[0] ?? await context.newPage();
      return pageTab(page, (size) => page.setViewportSize(size),
        (x, y) => page.touchscreen.tap(x, y));
    },
    async quit() {
      for (const context of contexts) await context.close();
      for (const other of others) await other.close();
      await browser.close();
      for (const profile of profiles) rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** @param {string} tag */
function isTag(tag) {
  try {
    Intl.getCanonicalLocales(tag);
    return true;
  } catch {
    return false;
  }
}

/** @returns {Promise<Engine>} */
async function firefoxEngine() {
  /** @type {import('puppeteer-core').Browser[]} */
  const browsers = [];
  return {
    name: 'firefox',
    async tab(locale, settings = {}) {
      /** @type {Record<string, unknown>} */
      const prefs = {};
      if (settings.touch) {
        // A coarse pointer that cannot hover, as a touch screen's.
        prefs['ui.primaryPointerCapabilities'] = 1;
        prefs['ui.allPointerCapabilities'] = 1;
        // Touch events, which a desktop build leaves off, for the taps of the tests.
        prefs['dom.w3c_touch_events.enabled'] = 1;
      }
      if (settings.dark) {
        prefs['ui.systemUsesDarkTheme'] = 1;
        prefs['layout.css.prefers-color-scheme.content-override'] = 0;
      }
      if (settings.minimumFontSize) prefs['font.minimum-size.x-western'] = settings.minimumFontSize;
      if (settings.textZoom) {
        // The desktop's text scale, taken as a zoom of the text alone.
        prefs['ui.textScaleFactor'] = settings.textZoom;
        prefs['browser.display.os-zoom-behavior'] = 2;
      }
      const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: {
          'intl.accept_languages': locale,
          // Nothing of the browser's own goes out.
          'network.captive-portal-service.enabled': false,
          'network.connectivity-service.enabled': false,
          'app.update.enabled': false,
          ...prefs,
        },
      });
      browsers.push(browser);
      const page = await browser.newPage();
      // A touch of the pointer actions, without the altitude angle that puppeteer's own tap
      // gives and that Firefox's driver refuses, through the frame's BiDi context (puppeteer's
      // own, not in its types; the version is pinned).
      const touch = (/** @type {number} */ x, /** @type {number} */ y) => /** @type {any} */ (
        page.mainFrame()).browsingContext.performActions([{ type: 'pointer', id: 'finger',
          parameters: { pointerType: 'touch' }, actions: [
            { type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
            { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]);
      return pageTab(page, (size) => page.setViewport(size), touch);
    },
    async quit() {
      for (const browser of browsers) await browser.close();
    },
  };
}

async function freePort() {
  const server = createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  server.close();
  return port;
}

const xKeys = { Enter: 'Return', Escape: 'Escape', Tab: 'Tab', NumpadDecimal: 'KP_Decimal' };

/**
 * The display and authority that xvfb-run, whose process is `pid`, gave the program it started.
 * @param {number} pid
 * @returns {Record<string, string>}
 */
function xEnvironment(pid) {
  const children = readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/);
  for (const child of children) {
    const environment = Object.fromEntries(readFileSync(`/proc/${child}/environ`, 'utf8')
      .split('\0').filter((entry) => /^(DISPLAY|XAUTHORITY)=/.test(entry))
      .map((entry) => [entry.slice(0, entry.indexOf('=')), entry.slice(entry.indexOf('=') + 1)]));
    if (environment.DISPLAY) return environment;
  }
  throw new Error('no display under xvfb-run');
}

const webkitKeys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, NumpadDecimal: Key.DECIMAL };

// WebKitGTK leaves the keys of undo and redo to the browser, which runs the engine's Undo and
// Redo from them and from its Edit menu; MiniBrowser binds none. The commands are run as such a
// browser runs them.
const editingCommands = { 'Control+KeyZ': 'undo', 'Control+Shift+KeyZ': 'redo',
  'Control+KeyY': 'redo' };

/** @returns {Promise<Engine>} */
async function webkitEngine() {
  /** @type {{ driver: import('selenium-webdriver').WebDriver, server: import('node:child_process').ChildProcess }[]} */
  const sessions = [];
  return {
    name: 'webkit',
    async tab(locale, settings = {}) {
      // WebKitGTK takes the preferred language from the C library's locale, and its colour
      // scheme from the GTK theme.
      const posix = `${locale.replace('-', '_')}.UTF-8`;
      const port = await freePort();
      const server = spawn('xvfb-run', ['-a', 'WebKitWebDriver', `--port=${port}`,
        '--host=127.0.0.1'], { env: { ...process.env, LC_ALL: posix, LANGUAGE: posix,
        ...(settings.dark ? { GTK_THEME: 'Adwaita:dark' } : {}) },
        stdio: 'ignore', detached: true });
      const capabilities = {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'],
        },
      };
      /** @type {import('selenium-webdriver').WebDriver | undefined} */
      let driver;
      for (let attempt = 0; !driver; attempt += 1) {
        try {
          driver = await new Builder().usingServer(`http://127.0.0.1:${port}`)
            .withCapabilities(capabilities).build();
        } catch (error) {
          if (attempt > 50) throw error;
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
      }
      const session = driver;
      sessions.push({ driver: session, server });
      /**
       * Sizes the window so that its viewport has that size, as far as the window can shrink
       * (about 450 px wide): a window's size counts its frame.
       * @param {{ width: number, height: number }} size
       */
      const fit = async (size) => {
        const window = session.manage().window();
        let asked = size;
        // The window takes its new size a little later, and a busy machine makes that later.
        for (let attempt = 0; attempt < 20; attempt += 1) {
          await window.setRect(asked);
          await new Promise((resolve) => setTimeout(resolve, 50));
          const [width, height] = await session.executeScript('return [innerWidth, innerHeight]');
          const outer = await window.getRect();
          const narrowest = width > size.width && outer.width > asked.width;
          if (height === size.height && (width === size.width || narrowest)) return;
          asked = { width: narrowest ? outer.width : outer.width + size.width - width,
            height: outer.height + size.height - height };
        }
        throw new Error(`WebKitGTK's window does not take a viewport of ${size.width} × ${size.height}`);
      };
      return {
        async open(url, size, until = ready) {
          // A new window for each load: WebKitGTK's page has been seen to crash after many
          // loads in one.
          const old = await session.getWindowHandle();
          await session.switchTo().newWindow('window');
          const fresh = await session.getWindowHandle();
          await session.switchTo().window(old);
          await session.close();
          await session.switchTo().window(fresh);
          await fit(size);
          await session.get(url);
          await session.wait(() => session.executeScript(`return ${until}`), 10000);
        },
        resize: fit,
        click: async (id) => (await session.findElement(By.id(id))).click(),
        tap: () => Promise.reject(new Error('WebKitGTK under Xvfb has no touch screen')),
        type: (text) => session.actions().sendKeys(text).perform(),
        async press(key) {
          const command = editingCommands[/** @type {keyof typeof editingCommands} */ (key)];
          if (command) await session.executeScript(`document.execCommand('${command}')`);
          else await session.actions().sendKeys(webkitKeys[/** @type {HeldKeys} */ (key)]).perform();
        },
        // WebKitWebDriver sends a key already down once only: the key is held on the X server
        // the browser draws on, whose auto-repeat starts after 660 ms and repeats at 25 Hz.
        async hold(key) {
          const x = xEnvironment(server.pid ?? 0);
          const name = xKeys[key];
          const xdotool = (/** @type {string[]} */ ...args) =>
            execFileSync('xdotool', args, { env: { ...process.env, ...x } });
          xdotool('search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus',
            '--sync');
          xdotool('keydown', name, 'sleep', '1.2', 'keyup', name);
        },
        evaluate: (source) => session.executeAsyncScript(
          `const done = arguments[arguments.length - 1];
           Promise.resolve(${source}).then(done, (e) => done({ error: String(e) }));`),
        screenshot: async () => Buffer.from(await session.takeScreenshot(), 'base64'),
      };
    },
    async quit() {
      for (const { driver, server } of sessions) {
        await driver.quit().catch(() => {});
        // xvfb-run's Xvfb and the driver are in the group it leads.
        if (server.pid) process.kill(-server.pid, 'SIGTERM');
      }
    },
  };
}

/**
 * Why the engine of that name cannot be set so, or nothing where it can.
 * @param {string} name
 * @param {Settings} settings
 */
export function cannot(name, settings) {
  if (settings.textZoom && name === 'chromium') {
    return 'Chromium has no zoom of the text alone on the desktop (its minimum font size stands in)';
  }
  if (name !== 'webkit') return undefined;
  // Xvfb has no touch screen, and MiniBrowser takes no minimum font size.
  if (settings.touch) return 'WebKitGTK under Xvfb has no touch screen';
  if (settings.minimumFontSize) return 'WebKitGTK\'s MiniBrowser takes no minimum font size';
  if (settings.textZoom) return 'WebKitGTK\'s MiniBrowser takes no zoom level';
  return undefined;
}

/** @param {string} name */
export function startEngine(name) {
  switch (name) {
  case 'chromium': return chromiumEngine();
  case 'firefox': return firefoxEngine();
  case 'webkit': return webkitEngine();
  default: throw new Error(`no engine ${name}`);
  }
}
