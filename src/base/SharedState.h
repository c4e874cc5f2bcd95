// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of values every screen can read and write. Created at start, never saved.
#include "numbers/Language.h"
#include "numbers/Percorso.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zelmora {

// The pupil of the class diary who practises now, as every exercise page shows them in a corner.
struct PupilShown {
    QString name;          // empty: nobody is shown (a guest, or the diary is off)
    QString picture;       // the picture's resource, ":/pictures/alunni/gatto.svg"
    QString pictureName;   // what the picture shows, as a screen reader says it ("gatto")
    bool isNobody() const { return name.isEmpty(); }
};

struct SharedState {
    qint16 Esatti = 0;         // right answers on the exercise screen in use
    qint16 Errati = 0;         // wrong answers on the exercise screen in use
    qint16 TipoScheda = 0;     // kind of text worksheet to generate
    qint16 Numero = 0;         // the number of the exercise on screen
    qint16 QuantiNumeri = 0;   // how many numbers the ordering exercise uses
    bool OrdineCrescente = false;
    bool AttendiBottone = false;   // true: wait for "avanti" after a right answer
    // Whiteboard mode: on-screen keys instead of the keyboard, no right click, colours readable
    // from the back of the room. Remembered between runs.
    bool Lavagna = false;
    // Every new question read aloud ("leggi le domande ad alta voce"), where there is an Italian
    // voice. Remembered between runs.
    bool Voce = false;
    // High-contrast colours ("colori ad alto contrasto"): the text of every page black or white,
    // whichever reads better on its background. Remembered between runs.
    bool Contrasto = false;
    // The range and the facts the teacher has chosen for the class. Remembered between runs.
    Percorso percorso;
    // "Ripeti gli errori": a question missed comes back a few questions later. Remembered.
    bool Ripeti = false;
    // The exercise buttons of the main menu the teacher has hidden, by name ("Command5"), for a
    // class that has not met those exercises yet. Remembered.
    QStringList EserciziNascosti;
    // The language the program speaks in this run ("lingua"): the teacher's choice, or the command
    // line's; Italian by default, whatever the system's language. A new choice takes effect at the next
    // start. Remembered.
    numbers::Language lingua = numbers::Language::Italian;
    // The pupil practising, set by the class diary; nobody unless it is on and a pupil was chosen.
    PupilShown Alunno;

    // The colours of the pages are the high-contrast ones: chosen, or the whiteboard's own.
    bool contrastColours() const { return Contrasto || Lavagna; }
};

// Counters are 16-bit: one that would pass 32767 stays there.
inline void increaseCounter(qint16& counter)
{
    if (counter < 32767) ++counter;
}

}   // namespace zelmora
