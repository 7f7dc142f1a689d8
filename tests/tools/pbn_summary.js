// Reads a PBN file with the npm "pbn" parser (another program's reader, not
// ours) and prints one line per game: board, the number of cards per seat,
// dealer, vulnerability, contract (level, strain, risk), declarer, award,
// auction tokens and note texts. A parse error exits with status 1.
'use strict';
const fs = require('fs');
const pbn = require('pbn');

const games = [];
fs.createReadStream(process.argv[2])
  .pipe(pbn())
  .on('data', data => {
    if (data.type === 'game') games.push({tags: {}, notes: []});
    if (data.type !== 'tag') return;
    const game = games[games.length - 1];
    if (data.name === 'Note') game.notes.push(data.number + ':' + data.text);
    else game.tags[data.name] = data;
  })
  .on('error', err => {
    process.stderr.write('pbn: ' + err.message + '\n');
    process.exit(1);
  })
  .on('end', () => {
    for (const game of games) {
      const t = name => (game.tags[name] ? game.tags[name].value : '(none)');
      const cards = {N: 0, E: 0, S: 0, W: 0};
      for (const card of (game.tags.Deal || {cards: []}).cards) cards[card.seat]++;
      const contract = game.tags.Contract || {};
      const auction = game.tags.Auction
        ? t('Auction') + ' ' + game.tags.Auction.tokens.join(' ')
        : '(none)';
      console.log([
        t('Board'), 'NESW'.split('').map(s => cards[s]).join('/'), t('Dealer'),
        t('Vulnerable'),
        contract.level + (contract.denomination || '') + (contract.risk || ''),
        t('Declarer'), t('KorvaleAward'), auction, game.notes.join(';'),
      ].join(' | '));
    }
  });
