// Debian's Chromium under playwright-core, headless, with nothing of its own going out.
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

/** Chromium's flags for a quiet headless run; playwright adds --no-sandbox as root itself. */
export const chromiumFlags = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

/** @param {string[]} [flags] more flags */
export function launchChromium(flags = []) {
  return chromium.launch({ executablePath: chromiumPath, headless: true,
    args: [...chromiumFlags, ...flags] });
}
