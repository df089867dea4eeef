// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/ShuffleBag.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <array>

#include "persistence/PrivateFile.h"

// Each line is read as a hexadecimal key, matching how MarkShown writes them. Lines that do not
// parse, such as the empty piece after the final newline, are skipped. A missing, unreadable or
// damaged file therefore only means fewer keys count as shown, and an empty File loads nothing.
TShuffleBag::TShuffleBag(const QString& file) : File(file) {
  QFile stored(File);
  if (File.isEmpty() || !stored.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : stored.readAll().split('\n')) {
    bool ok = false;
    const quint64 key = line.toULongLong(&ok, 16);
    if (ok) ShownKeys.insert(key);
  }
}

// The file name is the first 16 hex digits of the SHA-1 of the folder's encoded path, so the same
// folder always finds the same file without its path being stored. An empty state folder gives an
// empty name, and the bag then neither loads nor stores.
QString TShuffleBag::FileFor(const QString& folder) {
  const QString state = ProgramStateFolder();
  if (state.isEmpty()) return QString();
  const QByteArray name =
      QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha1).toHex();
  return state + QStringLiteral("/photo-bags/") + QString::fromLatin1(name.left(16));
}

std::vector<quint64> TShuffleBag::Draw(const std::vector<quint64>& usable, std::size_t count,
                                       const std::unordered_set<quint64>& avoided,
                                       const std::unordered_set<quint64>& excluded,
                                       std::mt19937_64& random) const {
  std::array<std::vector<quint64>, 3> tiers;  // unshown, shown, just played
  for (const quint64 key : usable) {
    if (excluded.count(key)) continue;
    // Tier 0 is unshown, 1 is shown and 2 is avoided. Avoided wins over shown.
    tiers[avoided.count(key) ? 2 : ShownKeys.count(key) ? 1 : 0].push_back(key);
  }
  std::vector<quint64> drawn;
  // Each tier is shuffled on its own and taken in order until count is reached. For example, with
  // 3 unshown keys and count 5, all 3 come first, then 2 random shown ones. Fewer than count come
  // back when too few keys remain after excluded.
  for (std::vector<quint64>& tier : tiers) {
    std::shuffle(tier.begin(), tier.end(), random);
    for (std::size_t i = 0; drawn.size() < count && i < tier.size(); ++i) drawn.push_back(tier[i]);
  }
  return drawn;
}

QByteArray TShuffleBag::MarkShown(const std::vector<quint64>& keys,
                                  const std::vector<quint64>& usable) {
  std::unordered_set<quint64> again;
  // again collects the keys that were already shown before this call, that is, those drawn past
  // the end of the round.
  for (const quint64 key : keys)
    if (!ShownKeys.insert(key).second) again.insert(key);
  const bool roundOver = std::all_of(usable.begin(), usable.end(),
                                     [&](quint64 key) { return ShownKeys.count(key) > 0; });
  // For example, with usable {a, b, c}, shown {a, b} and keys {c, a}: c is added and a goes to
  // again, every key is then shown, and the new round starts with {a}. With again empty and the
  // round over, the set empties.
  if (roundOver || !again.empty()) ShownKeys = again;
  // Keys of photos no longer in the folder are left out, so the file stays small.
  std::unordered_set<quint64> present(usable.begin(), usable.end());
  QByteArray bytes;
  // Only the returned bytes drop the absent keys; ShownKeys in memory keeps them. The line order
  // follows the unordered set.
  for (const quint64 key : ShownKeys)
    if (present.count(key)) bytes += QByteArray::number(key, 16) + '\n';
  return bytes;
}

void TShuffleBag::Store(const QByteArray& contents) const {
  // Without a file path nothing is written.
  if (!File.isEmpty()) WritePrivateFile(File, contents);
}
