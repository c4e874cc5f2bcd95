<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="it">
<context>
    <name>PupilPictures</name>
    <message>
        <source>gatto</source>
        <translation>mačka</translation>
    </message>
    <message>
        <source>cane</source>
        <translation>pes</translation>
    </message>
    <message>
        <source>pesce</source>
        <translation>riba</translation>
    </message>
    <message>
        <source>farfalla</source>
        <translation>metulj</translation>
    </message>
    <message>
        <source>chiocciola</source>
        <translation>polž</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>žaba</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>želva</translation>
    </message>
    <message>
        <source>coniglio</source>
        <translation>zajec</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>slon</translation>
    </message>
    <message>
        <source>giraffa</source>
        <translation>žirafa</translation>
    </message>
    <message>
        <source>pinguino</source>
        <translation>pingvin</translation>
    </message>
    <message>
        <source>maialino</source>
        <translation>pujsek</translation>
    </message>
    <message>
        <source>mela</source>
        <translation>jabolko</translation>
    </message>
    <message>
        <source>pera</source>
        <translation>hruška</translation>
    </message>
    <message>
        <source>sole</source>
        <translation>sonce</translation>
    </message>
    <message>
        <source>luna</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>stella</source>
        <translation>zvezda</translation>
    </message>
    <message>
        <source>nuvola</source>
        <translation>oblak</translation>
    </message>
    <message>
        <source>albero</source>
        <translation>drevo</translation>
    </message>
    <message>
        <source>fiore</source>
        <translation>roža</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>hiša</translation>
    </message>
    <message>
        <source>barca</source>
        <translation>čoln</translation>
    </message>
    <message>
        <source>palla</source>
        <translation>žoga</translation>
    </message>
    <message>
        <source>aquilone</source>
        <translation>zmaj</translation>
    </message>
    <message>
        <source>ombrello</source>
        <translation>dežnik</translation>
    </message>
    <message>
        <source>chiave</source>
        <translation>ključ</translation>
    </message>
    <message>
        <source>trenino</source>
        <translation>vlakec</translation>
    </message>
    <message>
        <source>razzo</source>
        <translation>raketa</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Pogon</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Datoteka %1</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Vzdevek</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Bližnjica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovi privzete vrednosti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Spreglej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e za vse</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Shrani vse</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zavrzi</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da za &amp;vse</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Možnosti posla</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Lastnosti tiskalnika</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Posel</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stran</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Možnosti posla</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Strani</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Strani ali obsegi, ločeni z vejicami; obseg sestavljata dve števili, ločeni z vezajem. Na primer 3,5-7,9 natisne strani 3, 5, 6, 7 in 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Obojestransko tiskanje</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Vezava po daljši stranici</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Vezava po krajši stranici</translation>
    </message>
</context>
<context>
    <name>Voce</name>
    <message>
        <source>%1 più %2</source>
        <extracomment>%1 and %2 are the two terms; a term the pupil finds is the word for &quot;how much&quot;.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 meno %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>quanto</source>
        <translation>koliko</translation>
    </message>
    <message>
        <source>%1 fa %2?</source>
        <translation>%1 je %2?</translation>
    </message>
    <message>
        <source>%1 fa %2</source>
        <translation>%1 je %2</translation>
    </message>
    <message>
        <source>quanto manca a %1 partendo da %2?</source>
        <translation>koliko potrebuješ od %2 do %1?</translation>
    </message>
    <message>
        <source>da %1 a %2 mancano %3</source>
        <translation>od %1 do %2 potrebuješ še %3</translation>
    </message>
    <message>
        <source>da %1 a %2 manca uno</source>
        <translation>od %1 do %2 potrebuješ še ena</translation>
    </message>
    <message>
        <source>%1 è maggiore, minore o uguale a %2?</source>
        <translation>je %1 večje, manjše ali enako %2?</translation>
    </message>
    <message>
        <source>%1 è maggiore di %2</source>
        <translation>%1 je večje od %2</translation>
    </message>
    <message>
        <source>%1 è minore di %2</source>
        <translation>%1 je manjše od %2</translation>
    </message>
    <message>
        <source>%1 è uguale a %2</source>
        <translation>%1 je enako %2</translation>
    </message>
    <message>
        <source>qual è il numero che sta tra %1 e %2?</source>
        <extracomment>Italian gives these numbers their article (&quot;il dodici&quot;, &quot;l&apos;otto&quot;, &quot;del dodici&quot;); other languages get the plain word.</extracomment>
        <translation>katero število je med številoma %1 in %2?</translation>
    </message>
    <message>
        <source>tra %1 e %2 c&apos;è %3</source>
        <translation>med številoma %1 in %2 je %3</translation>
    </message>
    <message>
        <source>qual è il numero che viene dopo %1?</source>
        <translation>katero število pride za številom %1?</translation>
    </message>
    <message>
        <source>dopo %1 viene %2</source>
        <translation>za številom %1 pride %2</translation>
    </message>
    <message>
        <source>qual è il numero che viene prima %1?</source>
        <translation>katero število je pred številom %1?</translation>
    </message>
    <message>
        <source>prima %1 viene %2</source>
        <translation>pred številom %1 je %2</translation>
    </message>
    <message>
        <source>dal più piccolo al più grande</source>
        <translation>od najmanjšega do največjega</translation>
    </message>
    <message>
        <source>dal più grande al più piccolo</source>
        <translation>od največjega do najmanjšega</translation>
    </message>
    <message>
        <source>metti in ordine i numeri %1: %2</source>
        <extracomment>%1 is the order (&quot;dal più piccolo al più grande&quot;), %2 the numbers.</extracomment>
        <translation>razvrsti števila %1: %2</translation>
    </message>
    <message>
        <source>i numeri in ordine %1: %2</source>
        <translation>števila po vrsti %1: %2</translation>
    </message>
    <message>
        <source>quale numero va sulla tacca rossa?</source>
        <translation>katero število spada na rdečo črtico?</translation>
    </message>
    <message>
        <source>sulla tacca rossa va %1</source>
        <translation>na rdečo črtico spada %1</translation>
    </message>
    <message>
        <source>scrivi in lettere</source>
        <translation>napiši z besedo</translation>
    </message>
    <message>
        <source>scrivi in cifre</source>
        <translation>napiši s števkami</translation>
    </message>
    <message>
        <source>scrivi le decine e le unità</source>
        <translation>napiši desetice in enice</translation>
    </message>
    <message>
        <source>forma il numero</source>
        <translation>sestavi število</translation>
    </message>
    <message>
        <source>sull&apos;abaco</source>
        <translation>na abaku</translation>
    </message>
    <message>
        <source>con i lunghi e le unità</source>
        <translation>s stolpci in kockami</translation>
    </message>
    <message>
        <source>nel disegno</source>
        <translation>na sliki</translation>
    </message>
    <message>
        <source>%1 il numero che vedi %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 where the number is (&quot;nel disegno&quot;).</extracomment>
        <translation>%1 število, ki ga vidiš %2</translation>
    </message>
    <message>
        <source>forma il numero %1 %2</source>
        <extracomment>%1 is the number, %2 what it is built with (&quot;sull&apos;abaco&quot;).</extracomment>
        <translation>sestavi število %1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 the number.
----------
%1 is the number, %2 its answer (&quot;una decina e sette unità&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>in cifre %1</source>
        <extracomment>%1 is the digits one by one: &quot;uno, sette&quot;.</extracomment>
        <translation>s števkami %1</translation>
    </message>
    <message>
        <source>bravo!</source>
        <translation>bravo!</translation>
    </message>
    <message>
        <source>riprova</source>
        <translation>poskusi znova</translation>
    </message>
</context>
<context>
    <name>zelmora</name>
    <message>
        <source>Il file del diario della classe non è un diario di Zelmora.</source>
        <translation>Datoteka razrednega dnevnika ni dnevnik Zelmore.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è rovinato.</source>
        <translation>Datoteka razrednega dnevnika je poškodovana.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è stato scritto da una versione più nuova di Zelmora.</source>
        <translation>Datoteko razrednega dnevnika je zapisala novejša različica Zelmore.</translation>
    </message>
    <message>
        <source>Non riesco ad aprire il file del diario della classe.</source>
        <translation>Datoteke razrednega dnevnika ne morem odpreti.</translation>
    </message>
    <message>
        <source>Diario della classe</source>
        <translation>Razredni dnevnik</translation>
    </message>
    <message>
        <source>

Le risposte degli alunni non vengono registrate.</source>
        <translation>

Odgovori učencev se ne zapisujejo.</translation>
    </message>
    <message>
        <source>
L&apos;ho messo da parte, senza toccarlo:
%1

Le risposte degli alunni non vengono registrate. Vuoi iniziare un diario nuovo, vuoto?</source>
        <translation>
Nespremenjeno sem jo shranil na stran:
%1

Odgovori učencev se ne zapisujejo. Želiš začeti nov, prazen dnevnik?</translation>
    </message>
    <message>
        <source>Non riesco a creare il diario nuovo
%1

Le risposte degli alunni non vengono registrate.</source>
        <translation>Novega dnevnika ne morem ustvariti
%1

Odgovori učencev se ne zapisujejo.</translation>
    </message>
    <message>
        <source>Non sono riuscito a scrivere alcune risposte nel diario
%1
(il disco potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.</source>
        <translation>Nekaterih odgovorov nisem mogel zapisati v dnevnik
%1
(disk je morda poln). Učenci so vseeno lahko vadili.</translation>
    </message>
    <message>
        <source>%1 giorni, %2 domande, %3% giuste al primo tentativo, l&apos;ultima volta il %4</source>
        <translation>dni: %1, vprašanj: %2, %3 % pravilnih v prvem poskusu, zadnjič %4</translation>
    </message>
    <message>
        <source>ultimo giorno</source>
        <translation>zadnji dan</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: mai fatto</source>
        <translation>%1, %2: še nikoli</translation>
    </message>
    <message>
        <source>%1: l&apos;ultima volta il %2</source>
        <translation>%1: zadnjič %2</translation>
    </message>
    <message>
        <source>%1: non ha ancora fatto esercizi</source>
        <translation>%1: še ni delal vaj</translation>
    </message>
    <message>
        <source>, da ripassare</source>
        <translation>, za ponovitev</translation>
    </message>
    <message>
        <source>%1: lo conoscono %2 alunni, lo imparano ancora %3, lo hanno sbagliato %4, non l&apos;hanno incontrato %5</source>
        <translation>%1: zna ga učencev: %2, še se ga uči: %3, zmotilo se je: %4, še ga ni srečalo: %5</translation>
    </message>
    <message>
        <source>; da ripassare per %1</source>
        <translation>; za ponovitev: %1</translation>
    </message>
    <message>
        <source>cerchio: qualcuno deve ripassarlo</source>
        <translation>krog: nekdo ga mora ponoviti</translation>
    </message>
    <message>
        <source>cerchio: da ripassare</source>
        <translation>krog: za ponovitev</translation>
    </message>
    <message>
        <source>mai fatto</source>
        <translation>še nikoli</translation>
    </message>
    <message>
        <source>meno di %1 domande</source>
        <translation>manj kot %1 vprašanj</translation>
    </message>
    <message>
        <source>meno del %1% giuste al primo tentativo</source>
        <translation>manj kot %1 % pravilnih v prvem poskusu</translation>
    </message>
    <message>
        <source>dal %1 al %2%</source>
        <translation>od %1 do %2 %</translation>
    </message>
    <message>
        <source>%1% o più</source>
        <translation>%1 % ali več</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nessun esercizio ancora.</source>
        <translation>Še nobene vaje.</translation>
    </message>
    <message>
        <source>Nessun fatto da ripassare.</source>
        <translation>Nič za ponovitev.</translation>
    </message>
    <message>
        <source>

Gli alunni possono esercitarsi: le loro risposte restano su questo computer e partiranno quando il server le accetterà.</source>
        <translation>

Učenci lahko vadijo: njihovi odgovori ostanejo na tem računalniku in bodo poslani, ko jih bo strežnik sprejel.</translation>
    </message>
    <message>
        <source>Su questo computer manca il collegamento di Zelmora a PostgreSQL (il pacchetto libqt6sql6-psql): chiedi al tecnico di installarlo.</source>
        <translation>Na tem računalniku manjka Zelmorina povezava s PostgreSQL (paket libqt6sql6-psql): prosi tehnika, naj ga namesti.</translation>
    </message>
    <message>
        <source>Il servizio «%1» del server della scuola non è descritto su questo computer (pg_service.conf): chiedi al tecnico.</source>
        <translation>Storitev »%1« šolskega strežnika na tem računalniku ni opisana (pg_service.conf): vprašaj tehnika.</translation>
    </message>
    <message>
        <source>Il server della scuola non fa entrare questo computer (nome utente o password sbagliati, o computer non autorizzato): chiedi al tecnico.</source>
        <translation>Šolski strežnik tega računalnika ne spusti noter (napačno uporabniško ime ali geslo ali računalnik brez dovoljenja): vprašaj tehnika.</translation>
    </message>
    <message>
        <source>Il server della scuola non offre il collegamento protetto (TLS) che questo computer richiede: chiedi al tecnico.</source>
        <translation>Šolski strežnik ne ponuja zaščitene povezave (TLS), ki jo ta računalnik zahteva: vprašaj tehnika.</translation>
    </message>
    <message>
        <source>Il server della scuola non permette a Zelmora di preparare il diario (permessi del database): chiedi al tecnico.</source>
        <translation>Šolski strežnik Zelmori ne dovoli pripraviti dnevnika (pravice podatkovne zbirke): vprašaj tehnika.</translation>
    </message>
    <message>
        <source>Il diario sul server della scuola è di una versione più nuova di Zelmora: finché Zelmora non sarà aggiornato su questo computer, qui non registro nessuna risposta. Gli alunni possono esercitarsi lo stesso.</source>
        <translation>Dnevnik na šolskem strežniku je iz novejše različice Zelmore: dokler Zelmora na tem računalniku ne bo posodobljena, tu ne beležim nobenega odgovora. Učenci lahko vseeno vadijo.</translation>
    </message>
    <message>
        <source>Risposte in attesa di partire: %1.</source>
        <translation>Odgovori, ki čakajo na pošiljanje: %1.</translation>
    </message>
    <message>
        <source>Server della scuola: collegato.</source>
        <translation>Šolski strežnik: povezan.</translation>
    </message>
    <message>
        <source>Server della scuola: mai raggiunto da questo computer.</source>
        <translation>Šolski strežnik: s tega računalnika še nikoli dosežen.</translation>
    </message>
    <message>
        <source>Server della scuola: non risponde; ultimo contatto il %1 alle %2.</source>
        <translation>Šolski strežnik: se ne odziva; zadnji stik %1 ob %2.</translation>
    </message>
</context>
<context>
    <name>zelmora::AccessibleNames</name>
    <message>
        <source>numeri fino a {caption}</source>
        <translation>števila do {caption}</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>chiude il programma</source>
        <translation>zapre program</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>palica desetic</translation>
    </message>
    <message>
        <source>le palline rosse contano le decine</source>
        <translation>rdeče kroglice štejejo desetice</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>palica enic</translation>
    </message>
    <message>
        <source>le palline blu contano le unità</source>
        <translation>modre kroglice štejejo enice</translation>
    </message>
    <message>
        <source>numero %1</source>
        <translation>število %1</translation>
    </message>
    <message>
        <source>risponde con questo numero</source>
        <translation>odgovori s tem številom</translation>
    </message>
    <message>
        <source>la domanda</source>
        <translation>vprašanje</translation>
    </message>
    <message>
        <source>risposta</source>
        <translation>odgovor</translation>
    </message>
    <message>
        <source>scrivi la risposta e premi Invio</source>
        <translation>napiši odgovor in pritisni Enter</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>naprej</translation>
    </message>
    <message>
        <source>passa all&apos;esercizio seguente</source>
        <translation>gre na naslednjo vajo</translation>
    </message>
    <message>
        <source>ascolta la domanda</source>
        <translation>poslušaj vprašanje</translation>
    </message>
    <message>
        <source>legge la domanda ad alta voce</source>
        <translation>prebere vprašanje na glas</translation>
    </message>
    <message>
        <source>faccina contenta</source>
        <translation>veseli obraz</translation>
    </message>
    <message>
        <source>compare quando la risposta è giusta</source>
        <translation>se prikaže, ko je odgovor pravilen</translation>
    </message>
    <message>
        <source>faccina triste</source>
        <translation>žalostni obraz</translation>
    </message>
    <message>
        <source>compare quando la risposta è sbagliata</source>
        <translation>se prikaže, ko je odgovor napačen</translation>
    </message>
    <message>
        <source>risposte esatte</source>
        <translation>pravilni odgovori</translation>
    </message>
    <message>
        <source>risposte sbagliate</source>
        <translation>napačni odgovori</translation>
    </message>
    <message>
        <source>aiuto</source>
        <translation>pomoč</translation>
    </message>
    <message>
        <source>mette un quadratino sotto ogni unità delle barre; costa una risposta esatta</source>
        <translation>pod vsako enico trakov postavi kvadratek; stane en pravilen odgovor</translation>
    </message>
    <message>
        <source>quadratino giallo</source>
        <translation>rumen kvadratek</translation>
    </message>
    <message>
        <source>quadratino verde</source>
        <translation>zelen kvadratek</translation>
    </message>
    <message>
        <source>quadratino rosso</source>
        <translation>rdeč kvadratek</translation>
    </message>
    <message>
        <source>l&apos;operazione risolta</source>
        <translation>rešen račun</translation>
    </message>
    <message>
        <source>tasto %1</source>
        <translation>tipka %1</translation>
    </message>
    <message>
        <source>scrive la cifra nella risposta</source>
        <translation>napiše števko v odgovor</translation>
    </message>
    <message>
        <source>lettera {caption}</source>
        <translation>črka {caption}</translation>
    </message>
    <message>
        <source>scrive la lettera nella risposta</source>
        <translation>napiše črko v odgovor</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>presledek</translation>
    </message>
    <message>
        <source>scrive uno spazio nella risposta</source>
        <translation>napiše presledek v odgovor</translation>
    </message>
    <message>
        <source>cancella</source>
        <translation>briši</translation>
    </message>
    <message>
        <source>cancella l&apos;ultima cifra o lettera della risposta</source>
        <translation>izbriše zadnjo števko ali črko odgovora</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>potrdi</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>preveri odgovor</translation>
    </message>
    <message>
        <source>maggiore</source>
        <translation>večje</translation>
    </message>
    <message>
        <source>il numero a sinistra è maggiore di quello a destra</source>
        <translation>število na levi je večje od tistega na desni</translation>
    </message>
    <message>
        <source>minore</source>
        <translation>manjše</translation>
    </message>
    <message>
        <source>il numero a sinistra è minore di quello a destra</source>
        <translation>število na levi je manjše od tistega na desni</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>enako</translation>
    </message>
    <message>
        <source>i due numeri sono uguali</source>
        <translation>števili sta enaki</translation>
    </message>
    <message>
        <source>il numero a sinistra</source>
        <translation>število na levi</translation>
    </message>
    <message>
        <source>il numero a destra</source>
        <translation>število na desni</translation>
    </message>
    <message>
        <source>numero {caption}</source>
        <translation>število {caption}</translation>
    </message>
    <message>
        <source>lo mette nel primo posto libero della colonna ordinata</source>
        <translation>ga postavi na prvo prosto mesto urejenega stolpca</translation>
    </message>
    <message>
        <source>un numero già messo in ordine</source>
        <translation>že urejeno število</translation>
    </message>
    <message>
        <source>ricomincia</source>
        <translation>začni znova</translation>
    </message>
    <message>
        <source>rimette i numeri al loro posto</source>
        <translation>vrne števila na njihovo mesto</translation>
    </message>
    <message>
        <source>{caption} numeri</source>
        <translation>števila: {caption}</translation>
    </message>
    <message>
        <source>quanti numeri ordinare</source>
        <translation>koliko števil urediti</translation>
    </message>
    <message>
        <source>scegli quanti numeri vuoi ordinare</source>
        <translation>izberi, koliko števil želiš urediti</translation>
    </message>
    <message>
        <source>toglie tutto il disegno</source>
        <translation>pobriše vso sliko</translation>
    </message>
    <message>
        <source>toglie tutte le palline dall&apos;abaco</source>
        <translation>odstrani vse kroglice z abaka</translation>
    </message>
    <message>
        <source>conferma</source>
        <translation>potrdi</translation>
    </message>
    <message>
        <source>controlla il numero che hai formato</source>
        <translation>preveri število, ki si ga sestavil</translation>
    </message>
    <message>
        <source>aggiungi un&apos;unità</source>
        <translation>dodaj enico</translation>
    </message>
    <message>
        <source>mette un quadratino blu</source>
        <translation>doda modro kocko</translation>
    </message>
    <message>
        <source>aggiungi una decina</source>
        <translation>dodaj desetico</translation>
    </message>
    <message>
        <source>mette un lungo rosso</source>
        <translation>doda rdeč stolpec</translation>
    </message>
    <message>
        <source>metti una pallina nelle decine</source>
        <translation>dodaj kroglico k deseticam</translation>
    </message>
    <message>
        <source>freccia su mette una pallina, freccia giù la toglie</source>
        <translation>puščica gor doda kroglico, puščica dol jo odvzame</translation>
    </message>
    <message>
        <source>metti una pallina nelle unità</source>
        <translation>dodaj kroglico k enicam</translation>
    </message>
    <message>
        <source>togli una pallina dalle decine</source>
        <translation>odvzemi kroglico deseticam</translation>
    </message>
    <message>
        <source>togli una pallina dalle unità</source>
        <translation>odvzemi kroglico enicam</translation>
    </message>
    <message>
        <source>il numero da formare</source>
        <translation>število, ki ga sestaviš</translation>
    </message>
    <message>
        <source>scheda</source>
        <translation>list</translation>
    </message>
    <message>
        <source>il testo della scheda da stampare</source>
        <translation>besedilo lista za tiskanje</translation>
    </message>
    <message>
        <source>correzione</source>
        <translation>rešitev</translation>
    </message>
    <message>
        <source>il testo della correzione</source>
        <translation>besedilo rešitve</translation>
    </message>
    <message>
        <source>{caption} righe</source>
        <translation>vrstice: {caption}</translation>
    </message>
    <message>
        <source>quante righe ha la scheda</source>
        <translation>koliko vrstic ima list</translation>
    </message>
    <message>
        <source>{caption} colonne</source>
        <translation>stolpci: {caption}</translation>
    </message>
    <message>
        <source>quante colonne ha la scheda</source>
        <translation>koliko stolpcev ima list</translation>
    </message>
    <message>
        <source>carattere {caption}</source>
        <translation>pisava {caption}</translation>
    </message>
    <message>
        <source>la grandezza del carattere stampato</source>
        <translation>velikost natisnjene pisave</translation>
    </message>
    <message>
        <source>stampa la scheda</source>
        <translation>natisne list</translation>
    </message>
    <message>
        <source>stampa la correzione</source>
        <translation>natisne rešitev</translation>
    </message>
    <message>
        <source>nuova scheda</source>
        <translation>nov list</translation>
    </message>
    <message>
        <source>esci</source>
        <translation>izhod</translation>
    </message>
    <message>
        <source>chiude la finestra della scheda</source>
        <translation>zapre okno lista</translation>
    </message>
    <message>
        <source>anteprima della scheda</source>
        <translation>predogled lista</translation>
    </message>
    <message>
        <source>salva la scheda in PDF</source>
        <translation>shrani list v PDF</translation>
    </message>
    <message>
        <source>stampa la scheda su una stampante a scelta</source>
        <translation>natisne list na izbranem tiskalniku</translation>
    </message>
    <message>
        <source>anteprima della correzione</source>
        <translation>predogled rešitve</translation>
    </message>
    <message>
        <source>salva la correzione in PDF</source>
        <translation>shrani rešitev v PDF</translation>
    </message>
    <message>
        <source>stampa la correzione su una stampante a scelta</source>
        <translation>natisne rešitev na izbranem tiskalniku</translation>
    </message>
    <message>
        <source>codice della scheda da ricreare</source>
        <translation>koda lista, ki ga narediš znova</translation>
    </message>
    <message>
        <source>scrivi il codice e premi Ricrea</source>
        <translation>napiši kodo in pritisni Naredi znova</translation>
    </message>
    <message>
        <source>ricrea</source>
        <translation>naredi znova</translation>
    </message>
    <message>
        <source>rifà la scheda del codice scritto</source>
        <translation>znova naredi list napisane kode</translation>
    </message>
    <message>
        <source>istruzione</source>
        <translation>navodilo</translation>
    </message>
    <message>
        <source>la consegna stampata sulla scheda</source>
        <translation>navodilo, natisnjeno na listu</translation>
    </message>
    <message>
        <source>casella %2</source>
        <translation>polje %2</translation>
    </message>
    <message>
        <source>dove si scrive il numero</source>
        <translation>sem se napiše število</translation>
    </message>
</context>
<context>
    <name>zelmora::App</name>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Računamo s števili do 20</translation>
    </message>
    <message>
        <source>mail: </source>
        <translation>e-pošta: </translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation>Ali želiš zapreti program?</translation>
    </message>
</context>
<context>
    <name>zelmora::ArithmeticDrill</name>
    <message>
        <source>Scegli il tipo di esercizio        </source>
        <translation>Izberi vrsto vaje        </translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
    <message>
        <source>trova la somma</source>
        <translation>poišči vsoto</translation>
    </message>
    <message>
        <source>trova un addendo</source>
        <translation>poišči seštevanec</translation>
    </message>
    <message>
        <source>misti</source>
        <translation>mešano</translation>
    </message>
    <message>
        <source>trova il resto</source>
        <translation>poišči razliko</translation>
    </message>
    <message>
        <source>trova un numero </source>
        <translation>poišči število </translation>
    </message>
</context>
<context>
    <name>zelmora::CommandLine</name>
    <message>
        <source>Esercizi con i numeri entro il 20 per la prima classe.</source>
        <translation>Vaje s števili do 20 za prvi razred.</translation>
    </message>
    <message>
        <source>Lingua del programma: it, de, fr o sl (per questa volta).</source>
        <translation>Jezik programa: it, de, fr ali sl (samo tokrat).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>jezik</translation>
    </message>
    <message>
        <source>Piattaforma grafica di Qt (xcb, wayland, offscreen, eglfs...).</source>
        <translation>Grafična platforma Qt (xcb, wayland, offscreen, eglfs...).</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>ime</translation>
    </message>
    <message>
        <source>Colori ad alto contrasto: ogni testo nero o bianco, quello che si legge meglio sul suo sfondo.</source>
        <translation>Barve z visokim kontrastom: vsako besedilo črno ali belo, kar se na njegovem ozadju bolje bere.</translation>
    </message>
    <message>
        <source>Modo lavagna interattiva (LIM): tasti sullo schermo, colori per l&apos;aula.</source>
        <translation>Način interaktivne table: tipke na zaslonu, barve za učilnico.</translation>
    </message>
</context>
<context>
    <name>zelmora::ComparisonScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
</context>
<context>
    <name>zelmora::Compose20Screen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
</context>
<context>
    <name>zelmora::DiaryTeacher</name>
    <message>
        <source>Classe di oggi</source>
        <translation>Današnji razred</translation>
    </message>
    <message>
        <source>Non riesco a salvare la classe di oggi nel file
%1

La scelta vale solo fino alla chiusura del programma.</source>
        <translation>Današnjega razreda ne morem shraniti v datoteko
%1

Izbira velja le do zaprtja programa.</translation>
    </message>
    <message>
        <source>Scrivi un nome: non può restare vuoto.</source>
        <translation>Napiši ime: ne sme ostati prazno.</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: un alunno ha al massimo %1 lettere, una classe %2.</source>
        <translation>Ime je predolgo: ime učenca ima največ %1 črk, ime razreda %2.</translation>
    </message>
    <message>
        <source>C&apos;è già una classe con questo nome: scegline un altro.</source>
        <translation>Razred s tem imenom že obstaja: izberi drugo ime.</translation>
    </message>
    <message>
        <source>Questa figura è già di un altro alunno della classe: scegline un&apos;altra.</source>
        <translation>To sličico že ima drug učenec razreda: izberi drugo.</translation>
    </message>
    <message>
        <source>Non trovo più questo alunno o questa classe nel diario.</source>
        <translation>Tega učenca ali tega razreda ne najdem več v dnevniku.</translation>
    </message>
    <message>
        <source>Il diario della classe non è aperto: non posso cambiare nulla.</source>
        <translation>Razredni dnevnik ni odprt: ničesar ne morem spremeniti.</translation>
    </message>
    <message>
        <source>Non riesco a scrivere nel diario della classe (il disco è pieno?): non ho cambiato nulla.</source>
        <translation>V razredni dnevnik ne morem pisati (je disk poln?): ničesar nisem spremenil.</translation>
    </message>
    <message>
        <source>sbagliato</source>
        <translation>napačno</translation>
    </message>
    <message>
        <source>da imparare ancora</source>
        <translation>še za učenje</translation>
    </message>
    <message>
        <source>conosciuto</source>
        <translation>znano</translation>
    </message>
    <message>
        <source>non ancora incontrato</source>
        <translation>še ne srečano</translation>
    </message>
    <message>
        <source>Il server della scuola non risponde: non ho cambiato nulla. Riprova tra qualche minuto.</source>
        <translation>Šolski strežnik se ne odziva: ničesar nisem spremenil. Poskusi znova čez nekaj minut.</translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseScreen</name>
    <message>
        <source>sta facendo gli esercizi; il suo disegno: %1</source>
        <translation>dela vaje; njegova sličica: %1</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Prav</translation>
    </message>
    <message>
        <source>Errati</source>
        <translation>Narobe</translation>
    </message>
    <message>
        <source>giusto!</source>
        <translation>pravilno!</translation>
    </message>
    <message>
        <source>sbagliato, riprova</source>
        <translation>narobe, poskusi znova</translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation>Se želiš vrniti v meni?</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>naprej</translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Azzera conteggio        </source>
        <translation>Ponastavi števce        </translation>
    </message>
    <message>
        <source>Informazioni          </source>
        <translation>Informacije          </translation>
    </message>
    <message>
        <source>Informazioni           </source>
        <translation>Informacije           </translation>
    </message>
    <message>
        <source>Informazioni         </source>
        <translation>Informacije         </translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseVoice</name>
    <message>
        <source>Ascolta</source>
        <translation>Poslušaj</translation>
    </message>
    <message>
        <source>Ascolta la domanda</source>
        <translation>Poslušaj vprašanje</translation>
    </message>
</context>
<context>
    <name>zelmora::FormAvvio</name>
    <message>
        <source>Avvio</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>apre il menù degli esercizi</source>
        <translation>odpre meni vaj</translation>
    </message>
</context>
<context>
    <name>zelmora::FormChiSei</name>
    <message>
        <source>Chi sei?</source>
        <translation>Kdo si?</translation>
    </message>
    <message>
        <source>Chi sei? Tocca il tuo disegno.</source>
        <translation>Kdo si? Dotakni se svoje sličice.</translation>
    </message>
    <message>
        <source>L&apos;insegnante non ha ancora scelto la classe di oggi.
Puoi fare gli esercizi come ospite.</source>
        <translation>Učitelj še ni izbral današnjega razreda.
Vaje lahko delaš kot gost.</translation>
    </message>
    <message>
        <source>La classe di oggi non ha ancora alunni.
Puoi fare gli esercizi come ospite.</source>
        <translation>Današnji razred še nima učencev.
Vaje lahko delaš kot gost.</translation>
    </message>
    <message>
        <source>il disegno: %1</source>
        <translation>sličica: %1</translation>
    </message>
    <message>
        <source>ospite</source>
        <translation>gost</translation>
    </message>
    <message>
        <source>fa gli esercizi senza scriverli nel diario della classe</source>
        <translation>dela vaje, ne da bi jih zapisal v razredni dnevnik</translation>
    </message>
</context>
<context>
    <name>zelmora::FormClasse</name>
    <message>
        <source>Classi e alunni</source>
        <translation>Razredi in učenci</translation>
    </message>
    <message>
        <source>Le classi e i loro alunni</source>
        <translation>Razredi in njihovi učenci</translation>
    </message>
    <message>
        <source>Classi</source>
        <translation>Razredi</translation>
    </message>
    <message>
        <source>classi</source>
        <translation>razredi</translation>
    </message>
    <message>
        <source>scegli la classe di cui vedere gli alunni</source>
        <translation>izberi razred, katerega učence želiš videti</translation>
    </message>
    <message>
        <source>Nome della nuova classe</source>
        <translation>Ime novega razreda</translation>
    </message>
    <message>
        <source>nome della nuova classe</source>
        <translation>ime novega razreda</translation>
    </message>
    <message>
        <source>Nuova classe</source>
        <translation>Nov razred</translation>
    </message>
    <message>
        <source>crea la nuova classe</source>
        <translation>ustvari nov razred</translation>
    </message>
    <message>
        <source>Classe di oggi</source>
        <translation>Današnji razred</translation>
    </message>
    <message>
        <source>classe di oggi</source>
        <translation>današnji razred</translation>
    </message>
    <message>
        <source>i suoi alunni trovano la loro figura all&apos;inizio</source>
        <translation>njegovi učenci najdejo svojo sličico na začetku</translation>
    </message>
    <message>
        <source>Alunni della classe</source>
        <translation>Učenci razreda</translation>
    </message>
    <message>
        <source>alunni della classe</source>
        <translation>učenci razreda</translation>
    </message>
    <message>
        <source>scegli un alunno per cambiarne il nome o la figura</source>
        <translation>izberi učenca, da mu spremeniš ime ali sličico</translation>
    </message>
    <message>
        <source>Nome dell&apos;alunno (senza cognome)</source>
        <translation>Ime učenca (brez priimka)</translation>
    </message>
    <message>
        <source>nome dell&apos;alunno</source>
        <translation>ime učenca</translation>
    </message>
    <message>
        <source>al massimo %1 lettere</source>
        <translation>največ %1 črk</translation>
    </message>
    <message>
        <source>La sua figura</source>
        <translation>Njegova sličica</translation>
    </message>
    <message>
        <source>Nuovo alunno</source>
        <translation>Nov učenec</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation>Spremeni ime</translation>
    </message>
    <message>
        <source>Cambia figura</source>
        <translation>Spremeni sličico</translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>cambia il nome dell&apos;alunno scelto</source>
        <translation>spremeni ime izbranega učenca</translation>
    </message>
    <message>
        <source>cambia la figura dell&apos;alunno scelto</source>
        <translation>spremeni sličico izbranega učenca</translation>
    </message>
    <message>
        <source>togli dalla classe l&apos;alunno scelto</source>
        <translation>odstrani izbranega učenca iz razreda</translation>
    </message>
    <message>
        <source>aggiungi il nuovo alunno alla classe</source>
        <translation>doda novega učenca v razred</translation>
    </message>
    <message>
        <source>nuovo alunno</source>
        <translation>nov učenec</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>chiudi classi e alunni</source>
        <translation>zapre razrede in učence</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>nobena</translation>
    </message>
    <message>
        <source>figura %1, è già di %2</source>
        <translation>sličica %1, že jo ima %2</translation>
    </message>
    <message>
        <source>figura %1</source>
        <translation>sličica %1</translation>
    </message>
    <message>
        <source>Prima crea una classe, poi aggiungi i suoi alunni.</source>
        <translation>Najprej ustvari razred, nato dodaj njegove učence.</translation>
    </message>
    <message>
        <source>Scegli per %1 una delle figure libere.</source>
        <translation>Izberi za %1 eno od prostih sličic.</translation>
    </message>
    <message>
        <source>Scegli una delle figure libere.</source>
        <translation>Izberi eno od prostih sličic.</translation>
    </message>
    <message>
        <source>Vuoi togliere %1 dalla classe %2?
Si cancellano anche tutte le sue risposte nel diario, e non si possono riavere.</source>
        <translation>Želiš odstraniti %1 iz razreda %2?
Izbrišejo se tudi vsi njegovi odgovori v dnevniku in jih ni mogoče vrniti.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormDiario</name>
    <message>
        <source>Diario della classe</source>
        <translation>Razredni dnevnik</translation>
    </message>
    <message>
        <source>La classe</source>
        <translation>Razred</translation>
    </message>
    <message>
        <source>Un alunno</source>
        <translation>En učenec</translation>
    </message>
    <message>
        <source>I fatti della classe</source>
        <translation>Računi razreda</translation>
    </message>
    <message>
        <source>classe mostrata</source>
        <translation>prikazani razred</translation>
    </message>
    <message>
        <source>alunno mostrato</source>
        <translation>prikazani učenec</translation>
    </message>
    <message>
        <source>esercizi della classe, un alunno per riga</source>
        <translation>vaje razreda, en učenec v vrstici</translation>
    </message>
    <message>
        <source>le frecce passano da una casella all&apos;altra</source>
        <translation>puščice se premikajo od polja do polja</translation>
    </message>
    <message>
        <source>esercizi fatti</source>
        <translation>narejene vaje</translation>
    </message>
    <message>
        <source>fatti da ripassare</source>
        <translation>računi za ponovitev</translation>
    </message>
    <message>
        <source>Addizioni fino a 10 + 10</source>
        <translation>Seštevanje do 10 + 10</translation>
    </message>
    <message>
        <source>Sottrazioni fino a 20</source>
        <translation>Odštevanje do 20</translation>
    </message>
    <message>
        <source>tabella delle addizioni</source>
        <translation>preglednica seštevanja</translation>
    </message>
    <message>
        <source>le frecce passano da un fatto all&apos;altro</source>
        <translation>puščice se premikajo od računa do računa</translation>
    </message>
    <message>
        <source>tabella delle sottrazioni</source>
        <translation>preglednica odštevanja</translation>
    </message>
    <message>
        <source>mostra i numeri</source>
        <translation>pokaži števila</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>stampa la pagina del diario</source>
        <translation>natisne stran dnevnika</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Shrani PDF</translation>
    </message>
    <message>
        <source>salva la pagina del diario in un PDF</source>
        <translation>shrani stran dnevnika v PDF</translation>
    </message>
    <message>
        <source>Salva CSV</source>
        <translation>Shrani CSV</translation>
    </message>
    <message>
        <source>salva le risposte in un file CSV</source>
        <translation>shrani odgovore v datoteko CSV</translation>
    </message>
    <message>
        <source>che cosa cancellare</source>
        <translation>kaj izbrisati</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>cancella dal diario</source>
        <translation>izbriše iz dnevnika</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>chiudi il diario</source>
        <translation>zapre dnevnik</translation>
    </message>
    <message>
        <source>Nessun alunno in questa classe.</source>
        <translation>V tem razredu ni učencev.</translation>
    </message>
    <message>
        <source>Esercizi fatti:</source>
        <translation>Narejene vaje:</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>Za ponovitev:</translation>
    </message>
    <message>
        <source>%1 alunni. Il colore di un fatto dice come sta la maggior parte della classe; con i numeri, quanti alunni su cento lo conoscono.</source>
        <translation>Učencev: %1. Barva računa pove, kako ga zna večina razreda; s števili, koliko učencev od sto ga zna.</translation>
    </message>
    <message>
        <source>%1 (%2 alunni)</source>
        <translation>%1 (učencev: %2)</translation>
    </message>
    <message>
        <source>l&apos;alunno %1</source>
        <translation>učenca %1</translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation>razred %1</translation>
    </message>
    <message>
        <source>tutto (fine dell&apos;anno)</source>
        <translation>vse (konec leta)</translation>
    </message>
    <message>
        <source>Classe %1: gli esercizi</source>
        <translation>Razred %1: vaje</translation>
    </message>
    <message>
        <source>%1, classe %2</source>
        <translation>%1, razred %2</translation>
    </message>
    <message>
        <source>Esercizi fatti</source>
        <translation>Narejene vaje</translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation>Za ponovitev</translation>
    </message>
    <message>
        <source>Classe %1: i fatti</source>
        <translation>Razred %1: računi</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Datoteke ne morem shraniti
%1

V mapo ni mogoče pisati ali pa je disk poln.
Izberi drugo mapo.</translation>
    </message>
    <message>
        <source>Cancellare %1 dalla classe %2, con tutte le sue risposte?</source>
        <translation>Izbrišem učenca %1 iz razreda %2 z vsemi njegovimi odgovori?</translation>
    </message>
    <message>
        <source>Cancellare la classe %1, i suoi %2 alunni e tutte le loro risposte?</source>
        <translation>Izbrišem razred %1, njegove učence (%2) in vse njihove odgovore?</translation>
    </message>
    <message>
        <source>Fine dell&apos;anno: cancellare tutte le classi (%1), tutti i loro alunni e tutte le risposte?</source>
        <translation>Konec leta: izbrišem vse razrede (%1), vse njihove učence in vse odgovore?</translation>
    </message>
    <message>
        <source>Non si potrà tornare indietro.</source>
        <translation>Tega ne bo mogoče razveljaviti.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormInsegnante</name>
    <message>
        <source>diario della classe</source>
        <translation>razredni dnevnik</translation>
    </message>
    <message>
        <source>registra le risposte di ogni alunno</source>
        <translation>zapisuje odgovore vsakega učenca</translation>
    </message>
    <message>
        <source>Registra le risposte di ogni alunno. Quando è acceso, questa finestra chiede il PIN dell&apos;insegnante.</source>
        <translation>Zapisuje odgovore vsakega učenca. Ko je vklopljen, to okno zahteva PIN učitelja.</translation>
    </message>
    <message>
        <source>classi e alunni</source>
        <translation>razredi in učenci</translation>
    </message>
    <message>
        <source>Non riesco a salvare le scelte nel file
%1

Le scelte valgono solo fino alla chiusura del programma.</source>
        <translation>Izbir ne morem shraniti v datoteko
%1

Izbire veljajo le do zaprtja programa.</translation>
    </message>
    <message>
        <source>Non riesco a salvare nel file
%1
la scelta del diario della classe: il diario resta com&apos;era.</source>
        <translation>Izbire razrednega dnevnika ne morem shraniti v datoteko
%1
Dnevnik ostane, kot je bil.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>jezik</translation>
    </message>
    <message>
        <source>la lingua del programma, dal prossimo avvio</source>
        <translation>jezik programa, od naslednjega zagona</translation>
    </message>
    <message>
        <source>Il programma parlerà la nuova lingua dal prossimo avvio.</source>
        <translation>Program bo novi jezik govoril od naslednjega zagona.</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante</source>
        <translation>Izbire učitelja</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante per la classe</source>
        <translation>Izbire učitelja za razred</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>prekliči</translation>
    </message>
    <message>
        <source>Numeri fino a</source>
        <translation>Števila do</translation>
    </message>
    <message>
        <source>Addizioni e sottrazioni</source>
        <translation>Seštevanje in odštevanje</translation>
    </message>
    <message>
        <source>senza passaggio della decina</source>
        <translation>brez prehoda čez desetico</translation>
    </message>
    <message>
        <source>con passaggio della decina</source>
        <translation>s prehodom čez desetico</translation>
    </message>
    <message>
        <source>tutte</source>
        <translation>vse</translation>
    </message>
    <message>
        <source>Ripeti gli errori</source>
        <translation>Ponovi napake</translation>
    </message>
    <message>
        <source>Una domanda sbagliata torna dopo altre tre, finché non ha la risposta giusta al primo tentativo. Uscendo dall&apos;esercizio si ricomincia da capo.</source>
        <translation>Napačno odgovorjeno vprašanje se vrne po treh drugih, dokler ni v prvem poskusu pravilno. Ob izhodu iz vaje se začne od začetka.</translation>
    </message>
    <message>
        <source>Esercizi nel menù (quelli senza spunta non si vedono):</source>
        <translation>Vaje v meniju (tiste brez kljukice se ne vidijo):</translation>
    </message>
    <message>
        <source>l&apos;esercizio si vede nel menù</source>
        <translation>vaja je vidna v meniju</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zelmora::FormMenu</name>
    <message>
        <source>cambia</source>
        <translation>zamenjaj</translation>
    </message>
    <message>
        <source>torna alla scelta di chi fa gli esercizi</source>
        <translation>se vrne na izbiro, kdo dela vaje</translation>
    </message>
    <message>
        <source>Non riesco a salvare le spunte del menù nel file
%1

Le spunte valgono solo fino alla chiusura del programma.</source>
        <translation>Kljukic menija ne morem shraniti v datoteko
%1

Kljukice veljajo le do zaprtja programa.</translation>
    </message>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Računamo s števili do 20</translation>
    </message>
    <message>
        <source>attende la pressione del bottone per proseguire</source>
        <translation>počaka na gumb za nadaljevanje</translation>
    </message>
    <message>
        <source>prosegue automaticamente  negli esercizi</source>
        <translation>samodejno nadaljuje z vajami</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>insegnante</source>
        <translation>učitelj</translation>
    </message>
    <message>
        <source>Le scelte dell&apos;insegnante sono fissate per tutti su questo computer
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</source>
        <translation>Izbire učitelja so na tem računalniku določene za vse
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</translation>
    </message>
    <message>
        <source>apre l&apos;esercizio</source>
        <translation>odpre vajo</translation>
    </message>
    <message>
        <source>fino a 20</source>
        <translation>do 20</translation>
    </message>
    <message>
        <source>colori ad alto contrasto</source>
        <translation>barve z visokim kontrastom</translation>
    </message>
    <message>
        <source>lavagna interattiva (LIM)</source>
        <translation>interaktivna tabla</translation>
    </message>
    <message>
        <source>leggi le domande ad alta voce</source>
        <translation>beri vprašanja na glas</translation>
    </message>
</context>
<context>
    <name>zelmora::FormPin</name>
    <message>
        <source>chiude la finestra senza aprire le scelte dell&apos;insegnante</source>
        <translation>zapre okno, ne da bi odprl izbire učitelja</translation>
    </message>
    <message>
        <source>PIN dell&apos;insegnante</source>
        <translation>PIN učitelja</translation>
    </message>
    <message>
        <source>Scrivi il PIN dell&apos;insegnante.</source>
        <translation>Napiši PIN učitelja.</translation>
    </message>
    <message>
        <source>Non riesco a salvare i PIN sbagliati nel file
%1

Chiudendo il programma si perde il conto dei tentativi.</source>
        <translation>Napačnih PIN-ov ne morem shraniti v datoteko
%1

Z zaprtjem programa se število poskusov izgubi.</translation>
    </message>
    <message>
        <source>PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.</source>
        <translation>Napačen PIN: še zadnji poskus, potem pet minut ni mogoče poskusiti drugega.</translation>
    </message>
    <message>
        <source>PIN sbagliato: ancora %1 tentativi.</source>
        <translation>Napačen PIN: preostali poskusi: %1.</translation>
    </message>
    <message>
        <source>Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.
Si potrà riprovare alle %1.</source>
        <translation>Pet napačnih PIN-ov: pet minut ni mogoče poskusiti drugega.
Ponovno bo mogoče poskusiti ob %1.</translation>
    </message>
    <message>
        <source>Scegli un PIN dell&apos;insegnante, da 4 a 8 cifre.</source>
        <translation>Izberi PIN učitelja s 4 do 8 števkami.</translation>
    </message>
    <message>
        <source>Il PIN protegge il diario della classe: senza PIN il diario resta spento.</source>
        <translation>PIN varuje razredni dnevnik: brez PIN-a ostane dnevnik izklopljen.</translation>
    </message>
    <message>
        <source>Il diario della classe è acceso ma non ha più un PIN: scegline uno nuovo.</source>
        <translation>Razredni dnevnik je vklopljen, a nima več PIN-a: izberi novega.</translation>
    </message>
    <message>
        <source>Il PIN è fatto di cifre soltanto, da 4 a 8.</source>
        <translation>PIN sestavljajo samo števke, od 4 do 8.</translation>
    </message>
    <message>
        <source>Scrivi di nuovo lo stesso PIN, per conferma.</source>
        <translation>Za potrditev napiši isti PIN še enkrat.</translation>
    </message>
    <message>
        <source>I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte.</source>
        <translation>PIN-a nista enaka: izberi enega in ga znova napiši dvakrat.</translation>
    </message>
    <message>
        <source>Non riesco a salvare il PIN nel file
%1

Senza PIN il diario della classe resta chiuso.</source>
        <translation>PIN-a ne morem shraniti v datoteko
%1

Brez PIN-a ostane razredni dnevnik zaprt.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormStampa</name>
    <message>
        <source>Stampa scheda</source>
        <translation>Natisni delovni list</translation>
    </message>
    <message>
        <source>scorri in alto e in basso</source>
        <translation>pomikaj gor in dol</translation>
    </message>
    <message>
        <source>scorri a destra e a sinistra</source>
        <translation>pomikaj levo in desno</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Vrstice</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Stolpci</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>piccolo</source>
        <translation>majhna</translation>
    </message>
    <message>
        <source>medio</source>
        <translation>srednja</translation>
    </message>
    <message>
        <source>grande</source>
        <translation>velika</translation>
    </message>
    <message>
        <source>Stampa correzione</source>
        <translation>Natisni rešitve</translation>
    </message>
    <message>
        <source>Nuova scheda</source>
        <translation>Nov list</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Scheda</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Correzione</source>
        <translation>Rešitve</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>Shrani PDF…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Natisni na…</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Koda lista</translation>
    </message>
    <message>
        <source>Ricrea dal codice</source>
        <translation>Znova iz kode</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Znova</translation>
    </message>
</context>
<context>
    <name>zelmora::Menu</name>
    <message>
        <source>          lunghi e unità              dal numero al disegno</source>
        <translation>stolpci in kocke: od števila do slike</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in lettere</source>
        <translation>stolpci in kocke: od slike do števila z besedo</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in cifre</source>
        <translation>stolpci in kocke: od slike do števila s števkami</translation>
    </message>
    <message>
        <source>dal numero all&apos;abaco</source>
        <translation>od števila do abaka</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in lettere</source>
        <translation>od abaka do števila z besedo</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in cifre</source>
        <translation>od abaka do števila s števkami</translation>
    </message>
    <message>
        <source>scrivi il numero in cifre</source>
        <translation>napiši število s števkami</translation>
    </message>
    <message>
        <source>scrivi il numero in lettere</source>
        <translation>napiši število z besedo</translation>
    </message>
    <message>
        <source>da  u</source>
        <translation>D  E</translation>
    </message>
    <message>
        <source>decine e unità: scrivi il numero in cifre</source>
        <translation>desetice in enice: napiši število s števkami</translation>
    </message>
    <message>
        <source>&gt;  &lt;  =</source>
        <translation>&gt;  &lt;  =</translation>
    </message>
    <message>
        <source>maggiore, minore o uguale</source>
        <translation>večje, manjše ali enako</translation>
    </message>
    <message>
        <source>ordina i numeri</source>
        <translation>uredi števila</translation>
    </message>
    <message>
        <source>trova il numero in mezzo</source>
        <translation>poišči število na sredini</translation>
    </message>
    <message>
        <source>trova il numero  successivo</source>
        <translation>poišči naslednje število</translation>
    </message>
    <message>
        <source>trova il numero  precedente</source>
        <translation>poišči prejšnje število</translation>
    </message>
    <message>
        <source>addizioni con barre numeriche</source>
        <translation>seštevanje s številskimi trakovi</translation>
    </message>
    <message>
        <source>sottrazioni con barre numeriche</source>
        <translation>odštevanje s številskimi trakovi</translation>
    </message>
    <message>
        <source>addizioni e sottrazioni con barre numeriche</source>
        <translation>seštevanje in odštevanje s številskimi trakovi</translation>
    </message>
    <message>
        <source>linea graduata</source>
        <translation>številska premica</translation>
    </message>
    <message>
        <source>linea graduata non da 0</source>
        <translation>številska premica, ne od 0</translation>
    </message>
    <message>
        <source>componi il  20</source>
        <translation>dopolni do 20</translation>
    </message>
    <message>
        <source>componi il  10</source>
        <translation>dopolni do 10</translation>
    </message>
    <message>
        <source>addizioni: entrambe gli addendi entro il 10</source>
        <translation>seštevanje: oba seštevanca do 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo = 10</source>
        <translation>seštevanje: prvi seštevanec = 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo    = &gt; 10</source>
        <translation>seštevanje: prvi seštevanec    = &gt; 10</translation>
    </message>
    <message>
        <source>addizioni </source>
        <translation>seštevanje</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    &lt;= 10</source>
        <translation>odštevanje: odštevanec    &lt;= 10</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    =&gt;10</source>
        <translation>odštevanje: odštevanec    =&gt;10</translation>
    </message>
    <message>
        <source>sottrazioni </source>
        <translation>odštevanje</translation>
    </message>
</context>
<context>
    <name>zelmora::MessageBox</name>
    <message>
        <source>Sì</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>zelmora::NeighbourScreen</name>
    <message>
        <source>Scrivi il numero in mezzo</source>
        <translation>Napiši število na sredini</translation>
    </message>
    <message>
        <source>Scrivi il numero seguente</source>
        <translation>Napiši število, ki sledi</translation>
    </message>
    <message>
        <source>Scrivi il numero precedente</source>
        <translation>Napiši število, ki je pred njim</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
</context>
<context>
    <name>zelmora::OnScreenKeys</name>
    <message>
        <source>cancella</source>
        <translation>briši</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>potrdi</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>presledek</translation>
    </message>
</context>
<context>
    <name>zelmora::OrderingScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation>Koliko števil želiš urediti?</translation>
    </message>
    <message>
        <source>Scegli quanti numeri da ordinare        </source>
        <translation>Koliko števil urediti        </translation>
    </message>
    <message>
        <source>Tipo di ordinamento        </source>
        <translation>Vrstni red        </translation>
    </message>
    <message>
        <source>Dal minore al maggiore</source>
        <translation>Od najmanjšega do največjega</translation>
    </message>
    <message>
        <source>Dal maggiore al minore</source>
        <translation>Od največjega do najmanjšega</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
    <message>
        <source>ordina dal minore al maggiore: </source>
        <translation>uredi od najmanjšega do največjega: </translation>
    </message>
    <message>
        <source>ordina dal maggiore al minore: </source>
        <translation>uredi od največjega do najmanjšega: </translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation>Uredi števila od najmanjšega do največjega </translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Uredi števila od največjega do najmanjšega</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureBuildScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Enice</translation>
    </message>
    <message>
        <source>Decine</source>
        <translation>Desetice</translation>
    </message>
    <message>
        <source>togli</source>
        <translation>odvzemi</translation>
    </message>
    <message>
        <source>hai formato: %1</source>
        <translation>sestavil si: %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureScreen</name>
    <message>
        <source>Stampa una scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
    <message>
        <source>disegna tu</source>
        <translation>nariši sam</translation>
    </message>
    <message>
        <source>scrivi il numero</source>
        <translation>napiši število</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
    <message>
        <source>Scrivi il numero</source>
        <translation>Napiši število</translation>
    </message>
    <message>
        <source>Metti le palline</source>
        <translation>Postavi kroglice</translation>
    </message>
    <message>
        <source>abaco: %1</source>
        <translation>abak: %1</translation>
    </message>
    <message>
        <source>lunghi e unità: %1</source>
        <translation>stolpci in kocke: %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureSheetWindow</name>
    <message>
        <source>Scheda da stampare</source>
        <translation>Delovni list za tiskanje</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>Shrani PDF…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Natisni na…</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Codice:</source>
        <translation>Koda:</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>koda</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Disegna nel riquadro le decine e le unità e scrivi il numero in cifra</source>
        <translation>V okvir nariši desetice in enice ter napiši število s števkami</translation>
    </message>
    <message>
        <source>Metti le palline sull&apos;abaco e scrivi il numero in cifra
</source>
        <translation>Postavi kroglice na abak in napiši število s števkami
</translation>
    </message>
    <message>
        <source>Scrivi il numero in parola e in cifre
</source>
        <translation>Napiši število z besedo in s števkami
</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureWords</name>
    <message>
        <source>pallina rossa delle decine</source>
        <translation>rdeča kroglica desetic</translation>
    </message>
    <message>
        <source>pallina blu delle unità</source>
        <translation>modra kroglica enic</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>palica desetic</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>palica enic</translation>
    </message>
    <message>
        <source>da</source>
        <translation>D</translation>
    </message>
    <message>
        <source>u</source>
        <translation>E</translation>
    </message>
    <message>
        <source>abaco: nelle decine %1, nelle unità %2</source>
        <translation>abak: pri deseticah %1, pri enicah %2</translation>
    </message>
    <message>
        <source>nessuna pallina</source>
        <translation>nobene kroglice</translation>
    </message>
    <message>
        <source>una pallina</source>
        <translation>ena kroglica</translation>
    </message>
    <message>
        <source>%1 palline</source>
        <translation>kroglice: %1</translation>
    </message>
    <message>
        <source>nessun lungo</source>
        <translation>noben stolpec</translation>
    </message>
    <message>
        <source>un lungo</source>
        <translation>en stolpec</translation>
    </message>
    <message>
        <source>%1 lunghi</source>
        <translation>stolpci: %1</translation>
    </message>
    <message>
        <source>nessun quadratino</source>
        <translation>nobena kocka</translation>
    </message>
    <message>
        <source>un quadratino</source>
        <translation>ena kocka</translation>
    </message>
    <message>
        <source>%1 quadratini</source>
        <translation>kocke: %1</translation>
    </message>
    <message>
        <source>lungo rosso</source>
        <translation>rdeč stolpec</translation>
    </message>
    <message>
        <source>quadratino blu</source>
        <translation>modra kocka</translation>
    </message>
    <message>
        <source>disegno: %1 e %2</source>
        <translation>slika: %1 in %2</translation>
    </message>
</context>
<context>
    <name>zelmora::PreviewWindow</name>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <source>Pagina precedente</source>
        <translation>Prejšnja stran</translation>
    </message>
    <message>
        <source>Pagina successiva</source>
        <translation>Naslednja stran</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Pagina intera</source>
        <translation>Cela stran</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Natisni na…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>zelmora::PrintAndTell</name>
    <message>
        <source>non è stato stampato nulla</source>
        <translation>nič ni bilo natisnjeno</translation>
    </message>
    <message>
        <source>La stampante non risponde: %1.
Non si è perso niente: controlla che la stampante sia accesa e collegata, poi riprova.</source>
        <translation>Tiskalnik se ne odziva: %1.
Nič se ni izgubilo: preveri, ali je tiskalnik prižgan in priključen, nato poskusi znova.</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>zelmora::QtDialogs</name>
    <message>
        <source>Salva</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>Ime datoteke:</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Mapa:</translation>
    </message>
</context>
<context>
    <name>zelmora::QtPrinter</name>
    <message>
        <source>non si può aprire la finestra di stampa</source>
        <translation>okna za tiskanje ni mogoče odpreti</translation>
    </message>
    <message>
        <source>non si può mostrare l&apos;anteprima</source>
        <translation>predogleda ni mogoče prikazati</translation>
    </message>
    <message>
        <source>Stampa su</source>
        <translation>Natisni na</translation>
    </message>
</context>
<context>
    <name>zelmora::QuestionDialog</name>
    <message>
        <source>risposta</source>
        <translation>odgovor</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>preveri odgovor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>prekliči</translation>
    </message>
</context>
<context>
    <name>zelmora::SaveFileDialog</name>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 že obstaja.
Jo želiš zamenjati?</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetOutput</name>
    <message>
        <source>Non ho salvato il file
%1

La stampa di prima non è ancora finita: riprova tra poco.</source>
        <translation>Datoteke nisem shranil
%1

Prejšnje tiskanje še ni končano: poskusi znova čez trenutek.</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Koda lista</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Shrani PDF</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Datoteke ne morem shraniti
%1

V mapo ni mogoče pisati ali pa je disk poln.
Izberi drugo mapo.</translation>
    </message>
    <message>
        <source>Un carattere di controllo</source>
        <translation>Krmilni znak</translation>
    </message>
    <message>
        <source>Uno spazio invisibile</source>
        <translation>Neviden presledek</translation>
    </message>
    <message>
        <source>Un accento da solo</source>
        <translation>Samostojen naglas</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>Znak »%1«</translation>
    </message>
    <message>
        <source>Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:
copialo come è stampato in fondo alla scheda.</source>
        <translation>Koda ima 8 znakov (9 na listih, narejenih za razred), črke in števke:
prepiši jo tako, kot je natisnjena na dnu lista.</translation>
    </message>
    <message>
        <source>%1 non c&apos;è nei codici delle schede
(non usano 0, O, 1, I e L).
Controlla il codice in fondo alla scheda.</source>
        <translation>%1 se v kodah listov ne pojavi
(ne uporabljajo 0, O, 1, I in L).
Preveri kodo na dnu lista.</translation>
    </message>
    <message>
        <source>Questo codice non è giusto: forse un carattere è sbagliato
o due sono scambiati.
Controlla il codice in fondo alla scheda.</source>
        <translation>Ta koda ni pravilna: morda je en znak napačen
ali pa sta dva zamenjana.
Preveri kodo na dnu lista.</translation>
    </message>
    <message>
        <source>codice della scheda: %1</source>
        <translation>koda lista: %1</translation>
    </message>
    <message>
        <source>Questo è il codice di una scheda con i disegni:
ricreala dalla sua finestra.</source>
        <translation>To je koda lista s slikami:
naredi ga znova v njegovem oknu.</translation>
    </message>
    <message>
        <source>Questo è il codice di un&apos;altra scheda:
ricreala dalla sua finestra.</source>
        <translation>To je koda drugega lista:
naredi ga znova v njegovem oknu.</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetWords</name>
    <message>
        <source>COMPONI IL %1</source>
        <translation>DOPOLNI DO %1</translation>
    </message>
    <message>
        <source>ESEGUI LE ADDIZIONI</source>
        <translation>SEŠTEJ</translation>
    </message>
    <message>
        <source>ESEGUI LE SOTTRAZIONI</source>
        <translation>ODŠTEJ</translation>
    </message>
    <message>
        <source>SCRIVI I NUMERI IN CIFRE</source>
        <translation>NAPIŠI ŠTEVILA S ŠTEVKAMI</translation>
    </message>
    <message>
        <source>INSERISCI I SIMBOLI   &gt;  &lt;  =</source>
        <translation>VSTAVI ZNAKE   &gt;  &lt;  =</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO SUCCESSIVO</source>
        <translation>NAPIŠI NASLEDNJE ŠTEVILO</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO IN MEZZO</source>
        <translation>NAPIŠI ŠTEVILO NA SREDINI</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO PRECEDENTE</source>
        <translation>NAPIŠI PREJŠNJE ŠTEVILO</translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore</source>
        <translation>Uredi števila od najmanjšega do največjega</translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Uredi števila od največjega do najmanjšega</translation>
    </message>
    <message>
        <source>CORREZIONE</source>
        <translation>REŠITVE</translation>
    </message>
    <message>
        <source>codice %1</source>
        <translation>koda %1</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>stran %1 od %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>1º</source>
        <translation>1</translation>
    </message>
    <message>
        <source>gennaio</source>
        <translation>januar</translation>
    </message>
    <message>
        <source>febbraio</source>
        <translation>februar</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>marec</translation>
    </message>
    <message>
        <source>aprile</source>
        <translation>april</translation>
    </message>
    <message>
        <source>maggio</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>giugno</source>
        <translation>junij</translation>
    </message>
    <message>
        <source>luglio</source>
        <translation>julij</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>avgust</translation>
    </message>
    <message>
        <source>settembre</source>
        <translation>september</translation>
    </message>
    <message>
        <source>ottobre</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>novembre</source>
        <translation>november</translation>
    </message>
    <message>
        <source>dicembre</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>zelmora::SummaryWindow</name>
    <message>
        <source>Riepilogo</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>Riepilogo - %1</source>
        <translation>Povzetek - %1</translation>
    </message>
    <message>
        <source>Giuste: %1     Sbagliate: %2</source>
        <translation>Pravilni: %1     Napačni: %2</translation>
    </message>
    <message>
        <source>risposta data: </source>
        <translation>dani odgovor: </translation>
    </message>
    <message>
        <source>risposte date: </source>
        <translation>dani odgovori: </translation>
    </message>
    <message>
        <source>(vuoto)</source>
        <translation>(prazno)</translation>
    </message>
    <message>
        <source>(e altre %1)</source>
        <translation>(in še %1)</translation>
    </message>
    <message>
        <source>risposta giusta: </source>
        <translation>pravilni odgovor: </translation>
    </message>
    <message>
        <source>... e un&apos;altra domanda.</source>
        <translation>... in še eno vprašanje.</translation>
    </message>
    <message>
        <source>... e altre %1 domande.</source>
        <translation>... in še %1 vprašanj.</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>Za ponovitev:</translation>
    </message>
    <message>
        <source>Ancora nessuna risposta.</source>
        <translation>Še noben odgovor.</translation>
    </message>
    <message>
        <source>Nessuna risposta sbagliata.</source>
        <translation>Noben napačen odgovor.</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>stran %1 od %2</translation>
    </message>
    <message>
        <source>domande sbagliate</source>
        <translation>napačno odgovorjena vprašanja</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>stampa il riepilogo</source>
        <translation>natisne povzetek</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>chiudi il riepilogo</source>
        <translation>zapre povzetek</translation>
    </message>
</context>
<context>
    <name>zelmora::TeacherGate</name>
    <message>
        <source>chiude la domanda senza aprire le scelte dell&apos;insegnante</source>
        <translation>zapre vprašanje, ne da bi odprl izbire učitelja</translation>
    </message>
    <message>
        <source>Tre risposte sbagliate: la domanda per l&apos;insegnante resta chiusa per un minuto.
Si potrà rispondere di nuovo alle %1.</source>
        <translation>Trije napačni odgovori: vprašanje za učitelja ostane zaprto eno minuto.
Ponovno bo mogoče odgovoriti ob %1.</translation>
    </message>
    <message>
        <source>Insegnante</source>
        <translation>Učitelj</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: quanto fa %1 × %2?</source>
        <translation>Za učitelja: koliko je %1 × %2?</translation>
    </message>
    <message>
        <source>Non è giusto: un ultimo tentativo.</source>
        <translation>Ni pravilno: še zadnji poskus.</translation>
    </message>
    <message>
        <source>Non è giusto: ancora %1 tentativi.</source>
        <translation>Ni pravilno: preostali poskusi: %1.</translation>
    </message>
</context>
<context>
    <name>zelmora::WrittenNumberScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Natisni delovni list        </translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberBarsScreen</name>
    <message>
        <source>barra gialla: %1</source>
        <translation>rumeni trak: %1</translation>
    </message>
    <message>
        <source>barra verde: %1</source>
        <translation>zeleni trak: %1</translation>
    </message>
    <message>
        <source>barra rossa: %1</source>
        <translation>rdeči trak: %1</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>da trovare</source>
        <translation>iščemo</translation>
    </message>
    <message>
        <source>barre: %1 + %2 = %3</source>
        <translation>trakovi: %1 + %2 = %3</translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberLineScreen</name>
    <message>
        <source>linea graduata da %1: tacca del %2</source>
        <translation>številska premica od %1: oznaka za %2</translation>
    </message>
    <message>
        <source>sulla tacca %1 il %2</source>
        <translation>na oznaki %1 število %2</translation>
    </message>
    <message>
        <source>linea graduata di %1 tacche, contate da sinistra; numeri scritti: %2. La tacca rossa è la tacca %3. %4</source>
        <translation>številska premica z oznakami (%1), štetimi z leve; napisana števila: %2. Rdeča oznaka je oznaka %3. %4</translation>
    </message>
</context>
<context>
    <name>zelmora::representation</name>
    <message>
        <source>Forma il numero</source>
        <translation>Sestavi število</translation>
    </message>
    <message>
        <source>Click sinistro per inserire le palline, click destro per toglierle.</source>
        <translation>Levi klik doda kroglico, desni klik jo odvzame.</translation>
    </message>
    <message>
        <source>Tocca sotto le aste per inserire le palline, &quot;togli&quot; per toglierle.</source>
        <translation>Tapni pod palicama, da dodaš kroglice, »odvzemi«, da jih odvzameš.</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere </source>
        <translation>Napiši število z besedo </translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre </source>
        <translation>Napiši število s števkami </translation>
    </message>
    <message>
        <source>Scrivi il numero  in cifre</source>
        <translation>Napiši število  s števkami</translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre</source>
        <translation>Napiši število s števkami</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere</source>
        <translation>Napiši število z besedo</translation>
    </message>
</context>
</TS>
