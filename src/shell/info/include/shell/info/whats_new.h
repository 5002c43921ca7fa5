// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The what's-new window's content and decisions, without its window: the
// release notes as a tree (fixed texts of the program, built anew for every
// window), the count suffix of sections, the text export of the tree, and
// the per-user row "PrzeczytaneCoNowego" that stops the window from opening
// by itself.
namespace qx {

class TDataM;

// One node: its caption (may hold <b>, <u> and line breaks) and children.
struct WezelNotatki {
    QString napis;
    QList<WezelNotatki> dzieci;
};

// Appends a child and returns it (valid until the next append to `parent`).
WezelNotatki& DodajWezel(WezelNotatki& parent, const QString& caption);

// "<b>" + caption + "</b>  ( " + number of direct children + " )".
void DodajLiczbePozycji(WezelNotatki& section);

// The two roots, in order: "<b>NOWOŚCI</b>" with the items of the current
// release and "<b>W POPRZEDNICH WERSJACH</b>" with one node per earlier
// release, newest first, each filled with its sections, items and
// descriptions and the counted sections' captions rewritten.
QList<WezelNotatki> DrzewoNotatek();
WezelNotatki DodajNowosciBiezacejWersji();
WezelNotatki DodajPoprzednieWersje();

// The export of the tree from its first root: the first root's caption,
// then every following node in depth-first order as tabs (one per level)
// and its caption as shown. Empty for no roots.
QStringList LinieEksportu(const QList<WezelNotatki>& roots);

// Writes the lines, each ended by CR LF, in Windows-1250 over `fileName`.
// An existing file that cannot be replaced is left as it was. False when
// the file cannot be written (nothing is then written).
bool ZapiszLinieEksportu(const QString& fileName, const QStringList& lines);
// The error box text of an export that could not be written.
QString KomunikatBleduEksportu(const QString& fileName);

inline const QString OpcjaPrzeczytaneCoNowego = QStringLiteral("PrzeczytaneCoNowego");

// Whether the window opens by itself after a context switch: the logged-in
// user has no row "PrzeczytaneCoNowego" (a failed read counts as none).
bool CzyPokazacCoNowego(TDataM& dm);
// The row for the logged-in user (value 1, type 1, owner 0, scope 0);
// errors reach the caller.
void ZapiszPrzeczytaneCoNowego(TDataM& dm);

} // namespace qx
