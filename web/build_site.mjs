// Puts the site together in one folder: the generated page and geometry, the scripts and styles
// without their comments, the manifest, module and pictures, the icons rendered from the
// project's SVG, and a service worker that knows this version's files and is named after the
// release and their contents. The release shows as the banner's title (its tooltip).
//     node web/build_site.mjs OUT --release 1.0.0 --html index.html --css geometry.css \
//         --wasm vornalt.wasm --font vornalt-sans.woff2
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import ts from 'typescript';

const web = dirname(fileURLToPath(import.meta.url));
const images = join(web, '..', 'ui', 'images');
// The page's own variants of the pictures, for its dark scheme.
const artwork = join(web, '..', 'design', 'artwork');
// The dark scheme's ground, which the manifest's splash and the maskable icon's margin take too:
// a manifest has one background for both schemes, and a dark splash before a light page is
// a blink, where a white one before a dark page dazzles at night; the icon, a dark instrument
// in a light bezel, reads on either.
const darkGround = '#15171b';
const pageFiles = ['core.js', 'layout.js', 'main.js', 'number_forms.js', 'view.js', 'vornalt.css',
  'manifest.webmanifest'];

/**
 * The icon with a margin, for a maskable icon whose safe zone is the middle 80 %.
 * @param {string} svg
 */
function withMargin(svg) {
  return svg
    .replace(/width="32" height="32" viewBox="0 0 32 32"/, 'width="48" height="48" viewBox="-8 -8 48 48"')
    .replace(/(<svg[^>]*>)/, `$1<rect x="-8" y="-8" width="48" height="48" fill="${darkGround}"/>`);
}

/**
 * @param {string} svgFile
 * @param {number} size
 * @param {string} pngFile
 */
function render(svgFile, size, pngFile) {
  execFileSync('rsvg-convert', ['--width', `${size}`, '--height', `${size}`, '--output', pngFile,
    svgFile]);
  // A palette of 256 colours at most halves the icons, which the service worker downloads on
  // a first visit; pngquant leaves a picture it cannot reduce so well as it was (status 99).
  try {
    execFileSync('pngquant', ['--quality=80-100', '--speed', '1', '--strip', '--force',
      '--output', pngFile, pngFile]);
  } catch (error) {
    if (/** @type {{ status?: number }} */ (error).status !== 99) throw error;
  }
}

/**
 * A script or a style sheet of the page as it is sent: without its comments, which are for
 * its readers here and made up two fifths of what a phone downloaded before the page could
 * start. TypeScript's printer drops a script's comments and keeps its code as it is.
 * @param {string} file
 */
function sent(file) {
  const source = readFileSync(join(web, file), 'utf8');
  if (file.endsWith('.js')) {
    return ts.transpileModule(source, { fileName: file, compilerOptions: { allowJs: true,
      removeComments: true, target: ts.ScriptTarget.ESNext, module: ts.ModuleKind.ESNext } })
      .outputText;
  }
  // The page's style sheet holds no "/*" in a string or a url.
  if (file.endsWith('.css')) return source.replace(/\/\*[\s\S]*?\*\/\n?/g, '');
  return source;
}

/**
 * Writes the site of `release` into `out`, emptied first, and returns its version.
 * @param {string} out
 * @param {string} release
 * @param {{ html: string, css: string, wasm: string, font: string }} inputs
 */
export function buildSite(out, release, inputs) {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  for (const file of pageFiles) writeFileSync(join(out, file), sent(file));
  const banner = 'src="banner.svg" alt=""';
  const page = readFileSync(inputs.html, 'utf8');
  if (!page.includes(banner)) throw new Error(`${inputs.html} has no banner`);
  writeFileSync(join(out, 'index.html'),
    page.replace(banner, `${banner} title="Vornalt ${release.replace(/[&"<]/g, '')}"`));
  copyFileSync(inputs.css, join(out, 'geometry.css'));
  copyFileSync(inputs.wasm, join(out, 'vornalt.wasm'));
  copyFileSync(inputs.font, join(out, 'vornalt-sans.woff2'));
  copyFileSync(join(images, 'banner.svg'), join(out, 'banner.svg'));
  copyFileSync(join(artwork, 'banner-dark.svg'), join(out, 'banner-dark.svg'));
  copyFileSync(join(images, 'vornalt.svg'), join(out, 'vornalt.svg'));
  render(join(images, 'vornalt.svg'), 192, join(out, 'icon-192.png'));
  render(join(images, 'vornalt.svg'), 512, join(out, 'icon-512.png'));
  const maskable = join(out, 'maskable.svg');
  writeFileSync(maskable, withMargin(readFileSync(join(images, 'vornalt.svg'), 'utf8')));
  render(maskable, 512, join(out, 'icon-maskable-512.png'));
  rmSync(maskable);
  return stamp(out, release);
}

/**
 * The release whose worker is in `out`: the first part of its version.
 * @param {string} out
 */
function releaseOf(out) {
  const found = /^const version = "([^"]+)-[0-9a-f]{16}";$/m
    .exec(readFileSync(join(out, 'sw.js'), 'utf8'));
  if (!found) throw new Error(`${out}/sw.js names no release`);
  return found[1];
}

/**
 * What the page needs to work with no network, of the files in `out`: all but the worker, the
 * page itself under its folder's address ('./', not index.html again) and the manifest's icons,
 * which the browser fetches itself when it installs the app.
 * @param {string} out
 * @param {string[]} files
 */
function offlineFiles(out, files) {
  const manifest = JSON.parse(readFileSync(join(out, 'manifest.webmanifest'), 'utf8'));
  const icons = new Set(manifest.icons.map((/** @type {{ src: string }} */ icon) => icon.src));
  return ['./', ...files.filter((file) => file !== 'index.html' && !icons.has(file))];
}

/**
 * Writes the service worker for the files now in `out`, its version the release and a digest of
 * the worker's own source and of the files' names and contents, so that any change of any of
 * them makes a new version. Returns the version. The fallback face is not kept for use with no
 * network: the page asks for it only where the machine has no face with the window's metrics,
 * and a first visit stays small.
 * @param {string} out
 * @param {string} [release] the release, by default that of the worker already in `out`
 */
export function stamp(out, release = releaseOf(out)) {
  const files = readdirSync(out).filter((file) => file !== 'sw.js').sort();
  const kept = files.filter((file) => !file.endsWith('.woff2'));
  const template = readFileSync(join(web, 'sw.js'), 'utf8');
  const digest = createHash('sha256').update(template);
  for (const file of files) digest.update(`${file}\0`).update(readFileSync(join(out, file)));
  const version = `${release}-${digest.digest('hex').slice(0, 16)}`;
  const worker = template
    .replace("'VERSION'", JSON.stringify(version))
    .replace("['FILES']", JSON.stringify(offlineFiles(out, kept)));
  writeFileSync(join(out, 'sw.js'), worker);
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { release: { type: 'string' }, html: { type: 'string' }, css: { type: 'string' },
      wasm: { type: 'string' }, font: { type: 'string' } },
  });
  const { release, html, css, wasm, font } = values;
  if (positionals.length !== 1 || !release || !html || !css || !wasm || !font) {
    console.error('usage: build_site.mjs OUT --release VERSION --html FILE --css FILE '
      + '--wasm FILE --font FILE');
    process.exit(2);
  }
  console.log(`site version ${buildSite(positionals[0], release, { html, css, wasm, font })}`);
}
