// Reads a PGN file with chess.js and prints the number of half-moves and of
// comments; a file chess.js refuses prints its message and exits with 1.
import { Chess } from 'chess.js';
import { readFileSync } from 'fs';

const chess = new Chess();
try {
    chess.loadPgn(readFileSync(process.argv[2], 'utf8'));
} catch (error) {
    console.log(`refused: ${error.message}`);
    process.exit(1);
}
console.log(`half-moves ${chess.history().length} comments ${chess.getComments().length}`);
