// Flags drawn here because no pinned package has them true:
// Syria's current flag, Kyrgyzstan's 2023 flag, and Abkhazia and South Ossetia at their 1:2 proportions.
const star = (cx, cy, r, fill) => {
  const pts = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const rr = i % 2 ? r * 0.382 : r;
    pts.push(`${(cx + rr * Math.cos(a)).toFixed(2)},${(cy + rr * Math.sin(a)).toFixed(2)}`);
  }
  return `<polygon fill="${fill}" points="${pts.join(' ')}"/>`;
};

function syria() {
  const stars = [197, 450, 703].map((x) => star(x, 300 + 9, 83, '#ce1126')).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 600">
<rect width="900" height="600" fill="#000"/><rect width="900" height="400" fill="#fff"/>
<rect width="900" height="200" fill="#007a3d"/>${stars}</svg>`;
}

function southOssetia() {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 300">
<rect width="600" height="300" fill="#fff"/><rect y="100" width="600" height="100" fill="#da291c"/>
<rect y="200" width="600" height="100" fill="#ffc72c"/></svg>`;
}

function abkhazia() {
  const s = 300 / 7;
  let stripes = '';
  for (let i = 0; i < 7; i += 2) stripes += `<rect y="${(i * s).toFixed(2)}" width="600" height="${s.toFixed(2)}" fill="#00843d"/>`;
  const cw = 5 * s, ch = 3 * s, cx = cw / 2;
  // seven stars on an arc over an open right hand, palm forward
  let stars = '';
  for (let i = 0; i < 7; i++) {
    const a = Math.PI * (1.1 + (0.8 * i) / 6);
    stars += star(cx + 56 * Math.cos(a), 82 + 56 * Math.sin(a), 8, '#fff');
  }
  const hand = `<g transform="translate(${(cx - 22).toFixed(2)},52) scale(1.6)"><path fill="#fff" d="M0,32 v-20 q0,-3.5 3.2,-3.5 q3.2,0 3.2,3.5 v10 v-18 q0,-3.5 3.3,-3.5 q3.3,0 3.3,3.5 v18 v-20 q0,-3.5 3.3,-3.5 q3.3,0 3.3,3.5 v20 v-17 q0,-3.5 3.2,-3.5 q3.2,0 3.2,3.5 v24 l4.2,-6 q2.6,-3.4 5,-1.3 q1.8,1.6 0,4.3 l-8.6,13 q-3.6,5 -9.6,5 h-4 q-9,0 -9,-10 z"/></g>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 300">
<rect width="600" height="300" fill="#fff"/>${stripes}
<rect width="${cw.toFixed(2)}" height="${ch.toFixed(2)}" fill="#c8102e"/>${hand}${stars}</svg>`;
}

// Kyrgyzstan's 2023 sun, re-laid from 4:3 onto the flag's 5:3 field.
function kyrgyzstan(read) {
  const svg = read('flag-icons/flags/4x3/kg.svg');
  return svg
    .replace(/viewBox="0 0 640 480"/, 'viewBox="-80 0 800 480"')
    .replace(/(<svg[^>]*>)/, '$1<rect x="-80" width="800" height="480" fill="red"/>');
}

export const OWN_FLAGS = { SY: syria, XA: abkhazia, XO: southOssetia, KG: kyrgyzstan };

// Romania's blue is brightened so that it is told from Chad's darker one
// at a glance, as the two flags can meet in one question.
export const COLOUR_FIXES = { RO: [['#002B7F', '#00319C']] };
