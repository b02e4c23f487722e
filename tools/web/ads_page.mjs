// The page build's advert option: with a publisher id, the page loads the ad network's script
// (web games ad placement API) and its content security policy is widened by what that script
// needs; without one, the page is left exactly as it is, and the game uses its test provider.
//   BH_ADS_CLIENT=ca-pub-0123456789012345   the publisher id
//   BH_ADS_TEST=on                          the network's test mode: mock adverts, no real requests
import crypto from 'node:crypto';

export const CLIENT = /^ca-pub-[0-9]{10,20}$/;

// What the policy gains. The network supports only a nonce-based policy for its script (its own
// domains change over time, so it gives no list to allow): a nonce with 'strict-dynamic' lets the
// scripts it loads run, and its documented policy adds 'unsafe-eval' and https: (the fallback for
// browsers that know no 'strict-dynamic'); its 'unsafe-inline' and http: stay out (a nonce makes
// browsers ignore the first; the page is served over https). Its adverts come in frames, with
// images and requests of their own, from hosts it does not name either.
export function addedSources(nonce) {
  return {
    'script-src': [`'nonce-${nonce}'`, "'strict-dynamic'", "'unsafe-eval'", 'https:'],
    'frame-src': ['https:'],
    'img-src': ['https:'],
    'connect-src': ['https:'],
  };
}

export function readPolicy(text) {
  return new Map(text.split(';').map((d) => d.trim()).filter(Boolean).map((d) => {
    const [name, ...sources] = d.split(/\s+/);
    return [name, sources];
  }));
}

export function writePolicy(policy) {
  return [...policy].map(([name, sources]) => [name, ...sources].join(' ')).join('; ');
}

// The options as the page build takes them from its environment; null when no publisher is named.
export function adsOptions(env = process.env) {
  const client = (env.BH_ADS_CLIENT || '').trim();
  if (!client) return null;
  if (!CLIENT.test(client)) throw new Error(`BH_ADS_CLIENT must be a publisher id like ca-pub-0123456789012345, not "${client}"`);
  const test = (env.BH_ADS_TEST || 'off').trim().toLowerCase();
  if (!['on', 'off'].includes(test)) throw new Error(`BH_ADS_TEST must be on or off, not "${test}"`);
  return { client, test: test === 'on' };
}

// The page with the advert option applied; the same page when `options` is null.
export function withAds(html, options, nonce = crypto.randomBytes(18).toString('base64')) {
  if (!options) return html;
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/;
  const found = html.match(meta);
  if (!found) throw new Error('the page has no content security policy to widen');
  const policy = readPolicy(found[1]);
  for (const [name, sources] of Object.entries(addedSources(nonce))) {
    const now = policy.get(name) || policy.get('default-src') || [];
    policy.set(name, [...now, ...sources.filter((s) => !now.includes(s))]);
  }
  const client = `<meta name="bh-ad-client" content="${options.client}"${options.test ? ' data-test="on"' : ''}>`;
  let out = html.replace(meta, `<meta http-equiv="Content-Security-Policy" content="${writePolicy(policy)}">\n  ${client}`);
  // With 'strict-dynamic' only scripts with the nonce (and what they load) run: the page's own too.
  out = out.replace(/<script type="module"( async)? src="([^"]+)"><\/script>/g, `<script type="module"$1 src="$2" nonce="${nonce}"></script>`);
  out = out.replace(/<link rel="modulepreload" href="([^"]+)">/g, `<link rel="modulepreload" href="$1" nonce="${nonce}">`);
  return out;
}
