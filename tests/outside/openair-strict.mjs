// Reads an OpenAir with class and type file with openAIP's OpenAir parser in its strict
// version 2 mode (AY required, one reference per limit, geometries checked) and holds its
// airspaces against the AN lines of the format 3 file of the same run.
//   node openair-strict.mjs MODULES OAIRX_FILE FORMAT3_FILE
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, typedFile, plainFile] = process.argv.slice(2);
if (!plainFile) {
    console.error('usage: node openair-strict.mjs MODULES OAIRX_FILE FORMAT3_FILE');
    process.exit(2);
}
const entry = join(modules, '@openaip', 'openair-parser', 'dist', 'index.js');
const { Parser } = await import(pathToFileURL(entry).href);

const parser = new Parser({ version: '2.0', validateGeometry: true, fixGeometry: false });
const { success, error } = parser.parse(typedFile);
if (!success) {
    console.error(`${typedFile}:${error.lineNumber ?? 0}: error: ${error.errorMessage}`);
    process.exit(1);
}
const features = parser.toGeojson().features;

// The parser cuts an AN line at an inline comment; the format 3 names are read the same way.
const name = (text) => text.replace(/\s?\*.*/, '').trim();
const plain = new TextDecoder('windows-1252')
    .decode(readFileSync(plainFile))
    .split(/\r?\n/)
    .filter((line) => line.startsWith('AN '))
    .map((line) => name(line.slice(3)));

if (features.length !== plain.length) {
    console.error(`${typedFile}: ${features.length} airspaces, ${plainFile}: ${plain.length}`);
    process.exit(1);
}
for (let i = 0; i < features.length; ++i) {
    const { name: read, class: airspaceClass, type } = features[i].properties;
    if (read !== plain[i]) {
        console.error(`${typedFile}: airspace ${i + 1} is "${read}", format 3 has "${plain[i]}"`);
        process.exit(1);
    }
    if (!airspaceClass || !type) {
        console.error(`${typedFile}: airspace ${i + 1} "${read}" has no class or type`);
        process.exit(1);
    }
}
console.log(`${features.length} airspaces read whole by openAIP's strict parser, as in format 3`);
