// Asks Intl for the locale's decimal separator on a thread of its own: the first number format
// of a page costs tens of milliseconds, which would otherwise hold up the first menu.
let separator = '.';
try {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  if (part) separator = part.value;
} catch (e) { /* no Intl: a point */ }
postMessage(separator);
