// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"
#include <functional>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The linked documents' windows: the list of one record's documents, the
// firm's or owner's list (type 83) and the editor of one document (types 83
// and 84). Their files open through the desktop's opener (OtworzPlik).
namespace qx {
class TFrBrowser;
class TQXButton;
class TQXShortcutLabel;
}

namespace qx::book_browse_ui {

// "O&twórz" of both lists: the right "RV.Fm.KartotFirm.DokPow.OtwDokPow"
// (EMessOut when refused), then the file; an answer of the opener of 32 or
// less shows its text, captioned "Błąd". True when the file was handed over.
bool OtworzDokumentPowiazany(const QString& sciezka);

// The modal list of one record's documents ("IDDokumentu",
// "IDRodzajuDokumentu"); type 84 on the record form's command
// ("PolecenieRekordu"; else the data module's editing command), so its work
// and its reads belong to the record's open transaction.
class TFListaDokumentowPowiazanych : public TFFormatka {
public:
    explicit TFListaDokumentowPowiazanych(QWidget* owner = nullptr);
    ~TFListaDokumentowPowiazanych() override;

    void BInsertClick();
    void BOtworzClick();
    void done(int r) override;

    TFrBrowser* Lista;
    TQXButton* BOtworz;
    TQXShortcutLabel* QXShortcutOtworz;
    int IdDokumentu = 0;
    int IdRodzajuDokumentu = 0;
};

// Installs the list as UslugiFormatek.ListaDokumentowPowiazanych.
void ZainstalujListeDokumentowPowiazanych();

// The list window of the current firm's (with the record-kind condition)
// or owner's documents, type 83.
class TFDokumentyPowiazaneB : public TFBrowserTree {
public:
    explicit TFDokumentyPowiazaneB(QWidget* owner = nullptr);

    void BOtworzClick();
    // "Pokaż" / "pozycję w programie": the record's list with it marked.
    void mPokazPozycjeClick();

    TQXButton* BOtworz;
    TQXShortcutLabel* QXShortcutOtworz;
    QAction* mPozycjaWProgramie;
    int IdDokumentu = 0;
    int IdRodzajuDokumentu = 0;
};

// The editor of one linked document.
class TFDokumentPowiazany : public TFFormatkaEdit {
public:
    explicit TFDokumentPowiazany(QWidget* owner = nullptr);

    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& p) override;
    void done(int r) override;
    void BKatalogClick();

    // The file dialog; replaceable so tests choose without a screen.
    static std::function<QString(QWidget* okno, const QString& start)> WyborPliku;

    QLineEdit* ESciezka;
    QToolButton* BKatalog;
    QPlainTextEdit* MOpis;
};

} // namespace qx::book_browse_ui
