// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <QVariant>
#include <functional>

class QLabel;
class QToolButton;

namespace qx {

class TFrInfoPanel;

// How a window opens its help: the topic of a form name in upper case
// (empty when unknown) and the help viewer at a topic (all of the help for
// an empty one). Installed by the help subsystem; unset, F1 does nothing.
struct TPomocFormatek {
    std::function<QString(const QString& nazwaFormatki)> Temat;
    std::function<void(const QString& temat)> Pokaz;
};
extern TPomocFormatek PomocFormatek;

// The base of the program's modal dialogs and edit forms: a header bar with
// the edited thing's name and small buttons shown by mode (tag bit Tryb: 1
// dialogs, 2 add, 4 edit; bit 8 makes an attention button that blinks), a
// client area for the derived form's controls (Klient), and a bottom bar
// with "Zapisz" (F10) and "Anuluj" (Esc). It takes the next window number
// at construction and reads its opener's parameters under it; a resizable
// window remembers its position in the user's settings file; every other
// one is fitted into its screen. The window previews keys: F11 and F12 go
// to the previous and next record (in add mode F11 flips the repeat
// toggle), then the shortcut labels see the key. Modal results are the
// Windows numbers of modal_result.h; the close box and Esc give mrCancel.
class TFFormatka : public QDialog {
public:
    explicit TFFormatka(QWidget* owner = nullptr);
    ~TFFormatka() override;

    int NumerFormatki;
    int Tryb = 0;
    // Resizable (bsSizeable): position memory instead of fitting.
    bool Rozciagliwa = false;

    QWidget* Belka;
    QLabel* LabelName;
    QLabel* LName;
    QToolButton* BPrzywolajFormatke;
    QToolButton* BNastepnyRekord;
    QToolButton* BPoprzedniRekord;
    QToolButton* BInfoButton;
    QToolButton* BDokumentyPowiazane;
    QToolButton* sbPhoto;
    QWidget* Klient;
    TFrInfoPanel* FrInfoPanel;
    QWidget* Panel1;
    QLabel* lbIDFormatki;
    QLabel* lbObjectID;
    TQXButton* BOK;
    TQXButton* BAnuluj;
    TQXShortcutLabel* QXLZapisz;
    TQXShortcutLabel* QXLAnuluj;
    QTimer tmInfo;

    QList<QToolButton*> PrzyciskiBelki;
    QList<QToolButton*> PrzyciskiUwagi;
    bool BelkaUlozona = false;
    bool Dopasowana = false;
    int PoprzedniTop = 0;
    int PoprzedniaWysokosc = 0;

    // A parameter the opener left for this window; invalid when none.
    QVariant PobierzParametr(const QString& nazwa) const;

    // A header button a derived form adds (placed after the designed ones).
    QToolButton* DodajPrzyciskBelki(const QString& podpowiedz, int tag);

    void ReadPosition();
    void SavePosition();
    // The window's keys; a consumed key comes back as 0.
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    bool FormHelp();
    void tmInfoTimer();
    void BInfoButtonClick();
    void sbPhotoClick() { WykonajFotografie(); }
    // The window's picture into the snapshot folder; the file or empty.
    QString WykonajFotografie();
    QString WykonajFotografieDo(const QString& folder);
    void UlozPrzyciskiBelki();

    // "Zapisz": the derived form's checks (BOKClick), then mrOk. An EMessOut
    // from the checks is shown and the form stays open with its data.
    void Zatwierdz();

    void done(int r) override;
    void reject() override { done(mrCancel); }

protected:
    // The derived form's checks before OK; throws EMessOut to stay open.
    virtual void BOKClick() {}
    // Whether the header button keeps its tag's visibility (an edit form
    // without a list window keeps its repeat and navigation buttons hidden).
    virtual bool PrzyciskBelkiDozwolony(QToolButton* b) const { return true; }

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* przycisk(const QString& podpowiedz, int tag);
    void dopasujDoEkranu();
    void dopasujDoZawartosci();
    void ulozNaglowek();
    int szerokoscNaglowka() const;   // what the header needs to show its texts and buttons whole
    bool czekaNaRamke_ = false;
    TPodgladKlawiszy filtrKlawiszy_{this};
};

} // namespace qx
