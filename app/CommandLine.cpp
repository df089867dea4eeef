// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <fcntl.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  // Started from the menu, the game gets no arguments: nothing to parse.
  if (argc < 2) return std::nullopt;
  // A core application needs no display, so the answers come on a text
  // console too; it is gone before the game's own application is made.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
  QCoreApplication::setApplicationVersion(QStringLiteral(TESSARYN_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A photo-finding game for one player: find the 25 photos in the order the "
                     "film strip asks for."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the program's version and exits."));
  const QCommandLineOption photos(
      QStringLiteral("photos"),
      QStringLiteral("Plays this run with the photos of the folder DIR and its subfolders; the "
                     "stored choice of the settings stays as it is."),
      QStringLiteral("DIR"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(photos);
  // Unknown options are no error: parse() only reports them, and they are ignored.
  parser.parse(QCoreApplication::arguments());

  QTextStream out(stdout);
  if (parser.isSet(help)) {
    out << parser.helpText();
    return 0;
  }
  if (parser.isSet(version)) {
    out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
        << '\n';
    return 0;
  }
  return std::nullopt;
}

namespace {

// A folder name that is no valid UTF-8 has no lossless QString; the folder
// stays reachable through a descriptor held open for the run, whose
// /proc/self/fd name is plain ASCII.
QString ReachableFolder(const QByteArray& name) {
  if (QFile::encodeName(QFile::decodeName(name)) == name)
    return QFileInfo(QFile::decodeName(name)).absoluteFilePath();
  const int folder = open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return QFileInfo(QFile::decodeName(name)).absoluteFilePath();
  return QStringLiteral("/proc/self/fd/%1").arg(folder);
}

}  // namespace

// Read from argv itself rather than through QCommandLineParser, which hands the
// name over as a QString and so loses the bytes of a name that is no UTF-8.
QString PhotosFolderArgument(int argc, char** argv) {
  const QByteArray option = "--photos";
  QByteArray folder;
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument == "--") break;
    if (argument == option && i + 1 < argc)
      folder = argv[++i];
    else if (argument.startsWith(option + '='))
      folder = argument.mid(option.size() + 1);
  }
  // Relative to where the game was started, not to wherever it looks later.
  return folder.isEmpty() ? QString() : ReachableFolder(folder);
}
