// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenPhrases.h"

#include "numbers/SpokenNumbers.h"

namespace zelmora::numbers {

const SpokenPhrases& italianPhrases()
{
    static const SpokenPhrases italian = [] {
        SpokenPhrases p;
        //: %1 and %2 are the two terms; a term the pupil finds is the word for "how much".
        p.plus = ZELMORA_SPOKEN("Voce", "%1 pi\u00f9 %2");
        p.minus = ZELMORA_SPOKEN("Voce", "%1 meno %2");
        p.unknownTerm = ZELMORA_SPOKEN("Voce", "quanto");
        p.asksResult = ZELMORA_SPOKEN("Voce", "%1 fa %2?");
        p.givesResult = ZELMORA_SPOKEN("Voce", "%1 fa %2");
        p.composeAsk = ZELMORA_SPOKEN("Voce", "quanto manca a %1 partendo da %2?");
        p.composeSolved = ZELMORA_SPOKEN("Voce", "da %1 a %2 mancano %3");
        p.composeSolvedOne = ZELMORA_SPOKEN("Voce", "da %1 a %2 manca uno");
        p.compareAsk = ZELMORA_SPOKEN("Voce", "%1 \u00e8 maggiore, minore o uguale a %2?");
        p.greater = ZELMORA_SPOKEN("Voce", "%1 \u00e8 maggiore di %2");
        p.less = ZELMORA_SPOKEN("Voce", "%1 \u00e8 minore di %2");
        p.equal = ZELMORA_SPOKEN("Voce", "%1 \u00e8 uguale a %2");
        //: Italian gives these numbers their article ("il dodici", "l'otto", "del dodici"); other
        //: languages get the plain word.
        p.betweenAsk = ZELMORA_SPOKEN("Voce", "qual \u00e8 il numero che sta tra %1 e %2?");
        p.betweenSolved = ZELMORA_SPOKEN("Voce", "tra %1 e %2 c'\u00e8 %3");
        p.afterAsk = ZELMORA_SPOKEN("Voce", "qual \u00e8 il numero che viene dopo %1?");
        p.afterSolved = ZELMORA_SPOKEN("Voce", "dopo %1 viene %2");
        p.beforeAsk = ZELMORA_SPOKEN("Voce", "qual \u00e8 il numero che viene prima %1?");
        p.beforeSolved = ZELMORA_SPOKEN("Voce", "prima %1 viene %2");
        p.smallToBig = ZELMORA_SPOKEN("Voce", "dal pi\u00f9 piccolo al pi\u00f9 grande");
        p.bigToSmall = ZELMORA_SPOKEN("Voce", "dal pi\u00f9 grande al pi\u00f9 piccolo");
        //: %1 is the order ("dal più piccolo al più grande"), %2 the numbers.
        p.orderAsk = ZELMORA_SPOKEN("Voce", "metti in ordine i numeri %1: %2");
        p.orderSolved = ZELMORA_SPOKEN("Voce", "i numeri in ordine %1: %2");
        p.lineAsk = ZELMORA_SPOKEN("Voce", "quale numero va sulla tacca rossa?");
        p.lineSolved = ZELMORA_SPOKEN("Voce", "sulla tacca rossa va %1");
        p.writeInWords = ZELMORA_SPOKEN("Voce", "scrivi in lettere");
        p.writeInDigits = ZELMORA_SPOKEN("Voce", "scrivi in cifre");
        p.writeTensUnits = ZELMORA_SPOKEN("Voce", "scrivi le decine e le unit\u00e0");
        p.buildTheNumber = ZELMORA_SPOKEN("Voce", "forma il numero");
        p.onTheAbacus = ZELMORA_SPOKEN("Voce", "sull'abaco");
        p.withRodsAndUnits = ZELMORA_SPOKEN("Voce", "con i lunghi e le unit\u00e0");
        p.inTheDrawing = ZELMORA_SPOKEN("Voce", "nel disegno");
        //: %1 is what to do ("scrivi in cifre"), %2 where the number is ("nel disegno").
        p.pictureAsk = ZELMORA_SPOKEN("Voce", "%1 il numero che vedi %2");
        //: %1 is the number, %2 what it is built with ("sull'abaco").
        p.buildAsk = ZELMORA_SPOKEN("Voce", "forma il numero %1 %2");
        //: %1 is what to do ("scrivi in cifre"), %2 the number.
        p.textAsk = ZELMORA_SPOKEN("Voce", "%1: %2");
        //: %1 is the number, %2 its answer ("una decina e sette unità").
        p.solvedNumber = ZELMORA_SPOKEN("Voce", "%1: %2");
        //: %1 is the digits one by one: "uno, sette".
        p.inDigits = ZELMORA_SPOKEN("Voce", "in cifre %1");
        p.right = ZELMORA_SPOKEN("Voce", "bravo!");
        p.wrong = ZELMORA_SPOKEN("Voce", "riprova");
        return p;
    }();
    return italian;
}

std::string spokenNumber(int n, const SpokenPhrases& phrases)
{
    return spokenWord(n, *phrases.numbers);
}

std::string spokenTheNumber(int n, const SpokenPhrases& phrases)
{
    return phrases.numbers->language == Language::Italian ? withArticle(n) : spokenNumber(n, phrases);
}

std::string spokenOfTheNumber(int n, const SpokenPhrases& phrases)
{
    return phrases.numbers->language == Language::Italian ? ofTheNumber(n) : spokenNumber(n, phrases);
}

std::string spokenDigits(int n, const SpokenPhrases& phrases)
{
    if (n < 10) return spokenNumber(n, phrases);
    return spokenDigits(n / 10, phrases) + ", " + spokenNumber(n % 10, phrases);
}

std::string spokenList(const std::vector<int>& numbers, const SpokenPhrases& phrases)
{
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) list += i + 1 == numbers.size() ? std::string(phrases.numbers->andWord) : ", ";
        list += spokenNumber(numbers[i], phrases);
    }
    return list;
}

}   // namespace zelmora::numbers
