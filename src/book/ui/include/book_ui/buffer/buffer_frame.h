// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QFrame>
#include <QString>
#include <QVariantMap>

class QToolButton;

namespace qx {
class TFBrowser;
}

namespace qx::book_ui {

// The buffer counter in a list window's top panel: how many entries of the
// current firm wait in the buffer in the list's period, and a toggle that
// narrows the owner's list to them and back. Hidden while nothing waits.
class TFIleWBuforzeFr : public QFrame {
public:
    explicit TFIleWBuforzeFr(TFBrowser* owner);

    // Recounts (on the data module's editing connection) and shows the
    // count; hides the frame and releases the button when it is 0, and then
    // takes the fragment out of the owner's filter too.
    void Odswiez(const QString& kolumnaDaty, int idRejestru, const QDate& od, const QDate& doDnia,
                 const QVariantMap& wartosciKolumny = {});
    // Applies or removes the buffer filter by the button's state and
    // refreshes the owner's grid.
    void sbBuforClick();

    TFBrowser* Przegladarka;
    QDate DataOd;
    QDate DataDo;
    QString KolumnaDaty;
    QString FiltrBufora;
    int IdRejestru = 0;
    QToolButton* sbBufor;

private:
    void odswiezListe();
};

} // namespace qx::book_ui
