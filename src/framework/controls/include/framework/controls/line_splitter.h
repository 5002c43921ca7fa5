// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;

// Cuts a text into the lines a word-wrapping memo of fixed width shows: the
// financial-document form cuts a long payment title with it. The memo (E1,
// 377 x 36 pixels in the frame's font) breaks at word boundaries, and
// inside a word that is longer than a line; the blank at a break is not
// part of either line. Each splitter owns its frame (of height 0, child of
// the given parent) and frees it with itself.
namespace qx {

class TFrDzielnik : public QFrame {
public:
    explicit TFrDzielnik(QWidget* parent);
    QPlainTextEdit* E1;
};

class TDzielnikLinii {
public:
    TDzielnikLinii(QWidget* parent, const QString& tekst);
    ~TDzielnikLinii();
    TDzielnikLinii(const TDzielnikLinii&) = delete;
    TDzielnikLinii& operator=(const TDzielnikLinii&) = delete;

    // The memo holding the text, and its lines as it wraps them.
    // Null once the parent has freed the frame.
    QPlainTextEdit* Memo() const;
    int LiczbaLinii() const { return int(linie_.size()); }
    const QStringList& Linie() const { return linie_; }
    // The width in pixels the lines are wrapped in.
    int SzerokoscLinii() const;

private:
    QPointer<TFrDzielnik> ramka_;
    QStringList linie_;
};

} // namespace qx
