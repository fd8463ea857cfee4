// Lint for the web page's scripts and their tests and tools.
import js from '@eslint/js';
import globals from 'globals';

export default [
  // What the builds generate, the site's copies of the scripts among it.
  { ignores: ['build/', '.cache/'] },
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    files: ['web/sw.js'],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    files: ['web/**/*.mjs', 'tests/web/**/*.mjs', 'bench/web/**/*.mjs', 'eslint.config.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      eqeqeq: 'error',
      'prefer-const': 'error',
    },
  },
];
