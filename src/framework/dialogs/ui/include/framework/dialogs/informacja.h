// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dialogs/information.h"
#include "framework/forms/formatka.h"

class QFrame;
class QPushButton;

namespace qx {

// The information dialog: the base window's header with the title, a white
// body with the text above the second text, and up to four buttons at the
// bottom right, from right to left B1 ("Anuluj", 2), B2 ("OK", 1), B3
// ("Inna", 6), B4 ("Inna2", 7); only B2 is shown unless a caption is given.
// Left and Right move the focus round the shown buttons. Closing gives 2.
class TFInformacja final : public TFFormatka {
public:
    explicit TFInformacja(QWidget* owner = nullptr);
    ~TFInformacja() override;

    QFrame* Shape1;
    QLabel* Label2;
    QLabel* Label3;
    QWidget* P1;
    QWidget* P2;
    QWidget* P3;
    QWidget* P4;
    QPushButton* B1;
    QPushButton* B2;
    QPushButton* B3;
    QPushButton* B4;
    int NumerFokusu = 0;

    // The window filled from the question (steps 1 to 4 of the showing).
    void Wypelnij(const TPytanieInformacji& pytanie);
    QPushButton* Przycisk(int numer) const;

    // Creates the window without an owner, shows it modally, frees it and
    // returns the answer.
    static int Pokaz(const TPytanieInformacji& pytanie);

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void showEvent(QShowEvent* e) override;

private:
    void ustawPrzycisk(int numer, const QString& podpis, bool zawszeWidoczny);
};

// The global form pointer: the window while it is shown.
extern TFInformacja* FInformacja;

// Installs TFInformacja as the window of PokazInformacje.
class TOknoInformacjiNaEkranie final : public TOknoInformacji {
public:
    int Pokaz(const TPytanieInformacji& pytanie) override { return TFInformacja::Pokaz(pytanie); }
};

} // namespace qx
