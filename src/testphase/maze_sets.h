// The sets of mazes on disk: a set is a folder with a titles.txt, its mazes are its .maz files in
// name order (letter case aside). The chooser lists them; "Dalej" goes on through them.
//
//   titles.txt   the set's title on its first line, then "NAME TITLE" lines (NAME without .maz)
//   pars.txt     "NAME TICKS" lines: the fewest ticks known to win each maze
//   ideas.txt    "NAME SENTENCE" lines: the idea each maze is built around, in one sentence
//
// In each, blank lines and lines that start with "#" are skipped.
#pragma once
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

bool isMazeSet(const QDir& folder);
// The folder's readable .maz files, by file name, in name order.
QStringList mazesIn(const QDir& folder);

struct SetTexts {
  QString title;                  // empty when titles.txt has none
  QHash<QString, QString> titles;  // by maze name
  QHash<QString, QString> pars;    // by maze name
  QHash<QString, QString> ideas;   // by maze name
};
// What the set's titles.txt, pars.txt and ideas.txt say; a file that cannot be read says nothing.
SetTexts readSetTexts(const QDir& folder);

// The full name of the next .maz file after `mazePath` in its folder. After the folder's last
// maze, when the folder is a set, the first maze of the next set beside it, in name order;
// otherwise, or when the folder cannot be read, empty.
QString nextMazeAfter(const QString& mazePath);
