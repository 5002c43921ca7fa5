// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/frames/object_choice.h"
#include <QFrame>

class QLabel;
class QToolButton;

// The select/clear object frame: the chosen object's description in a
// read-only panel, a button that picks in the type's list window and one
// that clears the choice. The owner form sets OpisSQL, then the type, then
// optionally the candidates and the id, and reads PobierzId when it saves.
// Everything but the widgets is WyborObiektu's.
namespace qx {

class TFrWybierzUsun : public QFrame {
public:
    explicit TFrWybierzUsun(QWidget* owner = nullptr);

    // The expression of the description ("NAZWA"), set before the type.
    QString& OpisSQL;
    QString& KolumnaWlasciciela;
    int& IdWlasciciela;

    void UstawTypObiektu(int typ);
    int PobierzTypObiektu() const { return wybor_.PobierzTypObiektu(); }
    void UstawId(const QString& id);
    QString PobierzId() const { return wybor_.PobierzId(); }
    void Wybierz();
    virtual void UstawKandydatow(const QString& kolumna, const QString& sql, bool calaKwerenda);

    // Handlers; errors are shown, not thrown.
    void BSelectClick();
    void BDeleteClick();

    const WyborObiektu& Wybor() const { return wybor_; }

    QLabel* lbOpis;
    QLabel* EOpisObiektu;
    QToolButton* BSelect;
    QToolButton* BDelete;

private:
    void pokaz();
    WyborObiektu wybor_;
};

} // namespace qx
