// Waits for a page from here: a predicate polled inside the page would need the eval that its
// Content-Security-Policy forbids.

export const ready = 'document.documentElement.dataset.ready !== undefined';

/**
 * Resolves once `expression` is truthy in the page, polled every 20 ms; throws after `timeout` ms.
 * @param {(source: string) => Promise<unknown>} evaluate
 * @param {string} expression
 * @param {number} [timeout]
 */
export async function waitUntil(evaluate, expression, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    // A load in progress may destroy the context an evaluation runs in; that is not an answer.
    if (await evaluate(expression).catch(() => false)) return;
    if (Date.now() > until) throw new Error(`timed out waiting for ${expression}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
