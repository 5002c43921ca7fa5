// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/form_image.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDataStream>
#include <QIODevice>
#include <QMetaProperty>
#include <QTabBar>
#include <QWidget>
#include <array>

namespace qx {

namespace {

constexpr char Sygnatura[] = "QXOF";
constexpr quint16 Wersja = 1;
constexpr QDataStream::Version WersjaStrumienia = QDataStream::Qt_6_0;

// The properties that hold what a control shows, where its class has them.
constexpr std::array<const char*, 8> Wlasciwosci{"text",  "title", "plainText", "checked",
                                                 "currentIndex", "currentText", "value", "date"};

bool czescWewnetrzna(const QWidget& w)
{
    return w.objectName().startsWith(QLatin1String("qt_"));
}

// Controls made of parts of their own (a spin box's edit, a combo's list,
// a tab bar's scroll buttons): what is inside them is none of the form's.
bool zCzesci(const QWidget& w)
{
    return qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w)
           || qobject_cast<const QTabBar*>(&w);
}

QVariantMap wartosci(const QWidget& w)
{
    QVariantMap out;
    const QMetaObject* m = w.metaObject();
    for (const char* nazwa : Wlasciwosci) {
        const int i = m->indexOfProperty(nazwa);
        if (i < 0 || !m->property(i).isReadable())
            continue;
        // A tick only where the control can be ticked.
        if (qstrcmp(nazwa, "checked") == 0 && !w.property("checkable").toBool())
            continue;
        const QVariant v = m->property(i).read(&w);
        if (v.isValid())
            out.insert(QString::fromLatin1(nazwa), v);
    }
    return out;
}

void zapiszKontrolki(QDataStream& s, const QWidget& rodzic, const QString& nazwaRodzica, quint32& liczba)
{
    for (const QObject* o : rodzic.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // An inner part is not kept, but a tab widget's pages and a scroll
        // area's controls stand in one.
        QString nastepny = nazwaRodzica;
        if (!w->objectName().isEmpty() && !czescWewnetrzna(*w)) {
            s << QString::fromLatin1(w->metaObject()->className()) << w->objectName() << nazwaRodzica
              << !w->testAttribute(Qt::WA_Disabled) << !w->isHidden() << wartosci(*w);
            ++liczba;
            nastepny = w->objectName();
        }
        if (!zCzesci(*w))
            zapiszKontrolki(s, *w, nastepny, liczba);
    }
}

} // namespace

QByteArray TObrazFormatki::ObrazFormatki() const
{
    QByteArray kontrolki;
    quint32 liczba = 0;
    {
        QDataStream s(&kontrolki, QIODevice::WriteOnly);
        s.setVersion(WersjaStrumienia);
        zapiszKontrolki(s, formatka_, formatka_.objectName(), liczba);
    }
    QByteArray obraz;
    QDataStream s(&obraz, QIODevice::WriteOnly);
    s.setVersion(WersjaStrumienia);
    s.writeRawData(Sygnatura, 4);
    s << Wersja << formatka_.objectName() << liczba;
    s.writeRawData(kontrolki.constData(), int(kontrolki.size()));
    return obraz;
}

const KontrolkaObrazu* ObrazFormatkiHistorii::Kontrolka(const QString& nazwa) const
{
    for (const KontrolkaObrazu& k : Kontrolki)
        if (k.Nazwa == nazwa)
            return &k;
    return nullptr;
}

std::optional<ObrazFormatkiHistorii> CzytajObrazFormatki(const QByteArray& obraz)
{
    if (!obraz.startsWith(Sygnatura))
        return std::nullopt;
    QDataStream s(obraz);
    s.setVersion(WersjaStrumienia);
    s.skipRawData(4);
    quint16 wersja = 0;
    quint32 liczba = 0;
    ObrazFormatkiHistorii out;
    s >> wersja >> out.Nazwa >> liczba;
    if (s.status() != QDataStream::Ok || wersja != Wersja)
        return std::nullopt;
    for (quint32 i = 0; i < liczba; ++i) {
        KontrolkaObrazu k;
        s >> k.Klasa >> k.Nazwa >> k.Rodzic >> k.Wlaczona >> k.Widoczna >> k.Wartosci;
        if (s.status() != QDataStream::Ok)
            return std::nullopt;
        out.Kontrolki.append(std::move(k));
    }
    return out;
}

} // namespace qx
