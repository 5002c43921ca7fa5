// SPDX-License-Identifier: GPL-3.0-or-later
// What signing asks of the user and the window the send and receipt
// reports are shown in.
#include "declarations_ui/edeclaration_dialogs.h"
#include "core/settings/user_files.h"
#include "declarations/edeclaration_reports.h"
#include "declarations/edeclaration_signing.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTextEdit>

namespace qx::declarations_ui {

namespace {

const QString kSekcja = QStringLiteral("EDeklaracje");
const QString kKlucz = QStringLiteral("PlikCertyfikatu");

// The user's PKCS#12 file, chosen once and kept in the user's settings.
QString plikCertyfikatu()
{
    QString plik = UserIni.ReadString(kSekcja, kKlucz, QString());
    if (!plik.isEmpty() && QFileInfo::exists(plik))
        return plik;
    plik = QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Wybierz plik certyfikatu"),
                                        QString(), QStringLiteral("Certyfikat (*.p12 *.pfx)"));
    if (!plik.isEmpty())
        UserIni.WriteString(kSekcja, kKlucz, plik);
    return plik;
}

// Asked for each signing; never stored.
bool hasloCertyfikatu(QByteArray& haslo)
{
    bool ok = false;
    QString tekst = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("Podpis e-deklaracji"),
                                          QStringLiteral("Hasło certyfikatu:"), QLineEdit::Password, QString(), &ok);
    haslo = tekst.toUtf8();
    tekst.fill(u' ');
    return ok;
}

void pokazRaport(const QString& tytul, const QList<declarations::TLiniaRaportu>& linie)
{
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    const QColor kolor = w.Memo->palette().color(QPalette::WindowText);
    for (const declarations::TLiniaRaportu& l : linie) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    w.setWindowTitle(tytul);
    w.Pokaz();
}

} // namespace

void ZainstalujOknaEDeklaracji()
{
    const QString wlasciciel = QStringLiteral("declarations_ui");
    declarations::UslugiPodpisu.PlikCertyfikatu.wypelnij(wlasciciel, plikCertyfikatu);
    declarations::UslugiPodpisu.HasloCertyfikatu.wypelnij(wlasciciel, hasloCertyfikatu);
    declarations::UslugiRaportu.PokazRaport.wypelnij(wlasciciel, pokazRaport);
}

} // namespace qx::declarations_ui
