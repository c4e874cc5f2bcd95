<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it">
<context>
    <name>PupilPictures</name>
    <message>
        <source>gatto</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>cane</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>pesce</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>farfalla</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>chiocciola</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>coniglio</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>giraffa</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>pinguino</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>maialino</source>
        <translation>Schweinchen</translation>
    </message>
    <message>
        <source>mela</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>pera</source>
        <translation>Birne</translation>
    </message>
    <message>
        <source>sole</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>luna</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>stella</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>nuvola</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>albero</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>fiore</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>barca</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>palla</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>aquilone</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>ombrello</source>
        <translation>Regenschirm</translation>
    </message>
    <message>
        <source>chiave</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>trenino</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>razzo</source>
        <translation>Rakete</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Auftragsoptionen</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Auftragsoptionen</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Seiten oder Bereiche, durch Kommas getrennt; ein Bereich besteht aus zwei Zahlen mit einem Bindestrich dazwischen. Zum Beispiel druckt 3,5-7,9 die Seiten 3, 5, 6, 7 und 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Bindung an der langen Seite</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Bindung an der kurzen Seite</translation>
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
        <translation>wie viel</translation>
    </message>
    <message>
        <source>%1 fa %2?</source>
        <translation>%1 ist %2?</translation>
    </message>
    <message>
        <source>%1 fa %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>quanto manca a %1 partendo da %2?</source>
        <translation>wie viel fehlt von %2 bis %1?</translation>
    </message>
    <message>
        <source>da %1 a %2 mancano %3</source>
        <translation>von %1 bis %2 fehlen %3</translation>
    </message>
    <message>
        <source>da %1 a %2 manca uno</source>
        <translation>von %1 bis %2 fehlt eins</translation>
    </message>
    <message>
        <source>%1 è maggiore, minore o uguale a %2?</source>
        <translation>ist %1 größer, kleiner oder gleich %2?</translation>
    </message>
    <message>
        <source>%1 è maggiore di %2</source>
        <translation>%1 ist größer als %2</translation>
    </message>
    <message>
        <source>%1 è minore di %2</source>
        <translation>%1 ist kleiner als %2</translation>
    </message>
    <message>
        <source>%1 è uguale a %2</source>
        <translation>%1 ist gleich %2</translation>
    </message>
    <message>
        <source>qual è il numero che sta tra %1 e %2?</source>
        <extracomment>Italian gives these numbers their article (&quot;il dodici&quot;, &quot;l&apos;otto&quot;, &quot;del dodici&quot;); other languages get the plain word.</extracomment>
        <translation>welche Zahl liegt zwischen %1 und %2?</translation>
    </message>
    <message>
        <source>tra %1 e %2 c&apos;è %3</source>
        <translation>zwischen %1 und %2 liegt %3</translation>
    </message>
    <message>
        <source>qual è il numero che viene dopo %1?</source>
        <translation>welche Zahl kommt nach %1?</translation>
    </message>
    <message>
        <source>dopo %1 viene %2</source>
        <translation>nach %1 kommt %2</translation>
    </message>
    <message>
        <source>qual è il numero che viene prima %1?</source>
        <translation>welche Zahl kommt vor %1?</translation>
    </message>
    <message>
        <source>prima %1 viene %2</source>
        <translation>vor %1 kommt %2</translation>
    </message>
    <message>
        <source>dal più piccolo al più grande</source>
        <translation>von der kleinsten zur größten</translation>
    </message>
    <message>
        <source>dal più grande al più piccolo</source>
        <translation>von der größten zur kleinsten</translation>
    </message>
    <message>
        <source>metti in ordine i numeri %1: %2</source>
        <extracomment>%1 is the order (&quot;dal più piccolo al più grande&quot;), %2 the numbers.</extracomment>
        <translation>ordne die Zahlen %1: %2</translation>
    </message>
    <message>
        <source>i numeri in ordine %1: %2</source>
        <translation>die Zahlen geordnet %1: %2</translation>
    </message>
    <message>
        <source>quale numero va sulla tacca rossa?</source>
        <translation>welche Zahl gehört an den roten Strich?</translation>
    </message>
    <message>
        <source>sulla tacca rossa va %1</source>
        <translation>an den roten Strich gehört %1</translation>
    </message>
    <message>
        <source>scrivi in lettere</source>
        <translation>schreib in Buchstaben</translation>
    </message>
    <message>
        <source>scrivi in cifre</source>
        <translation>schreib in Ziffern</translation>
    </message>
    <message>
        <source>scrivi le decine e le unità</source>
        <translation>schreib die Zehner und die Einer</translation>
    </message>
    <message>
        <source>forma il numero</source>
        <translation>leg die Zahl</translation>
    </message>
    <message>
        <source>sull&apos;abaco</source>
        <translation>am Abakus</translation>
    </message>
    <message>
        <source>con i lunghi e le unità</source>
        <translation>mit Stangen und Würfeln</translation>
    </message>
    <message>
        <source>nel disegno</source>
        <translation>im Bild</translation>
    </message>
    <message>
        <source>%1 il numero che vedi %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 where the number is (&quot;nel disegno&quot;).</extracomment>
        <translation>%1 die Zahl, die du %2 siehst</translation>
    </message>
    <message>
        <source>forma il numero %1 %2</source>
        <extracomment>%1 is the number, %2 what it is built with (&quot;sull&apos;abaco&quot;).</extracomment>
        <translation>leg die Zahl %1 %2</translation>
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
        <translation>in Ziffern %1</translation>
    </message>
    <message>
        <source>bravo!</source>
        <translation>super!</translation>
    </message>
    <message>
        <source>riprova</source>
        <translation>versuch es noch einmal</translation>
    </message>
</context>
<context>
    <name>zelmora</name>
    <message>
        <source>Il file del diario della classe non è un diario di Zelmora.</source>
        <translation>Die Datei des Klassentagebuchs ist kein Tagebuch von Zelmora.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è rovinato.</source>
        <translation>Die Datei des Klassentagebuchs ist beschädigt.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è stato scritto da una versione più nuova di Zelmora.</source>
        <translation>Die Datei des Klassentagebuchs wurde von einer neueren Version von Zelmora geschrieben.</translation>
    </message>
    <message>
        <source>Non riesco ad aprire il file del diario della classe.</source>
        <translation>Ich kann die Datei des Klassentagebuchs nicht öffnen.</translation>
    </message>
    <message>
        <source>Diario della classe</source>
        <translation>Klassentagebuch</translation>
    </message>
    <message>
        <source>

Le risposte degli alunni non vengono registrate.</source>
        <translation>

Die Antworten der Kinder werden nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>
L&apos;ho messo da parte, senza toccarlo:
%1

Le risposte degli alunni non vengono registrate. Vuoi iniziare un diario nuovo, vuoto?</source>
        <translation>
Ich habe sie unverändert beiseitegelegt:
%1

Die Antworten der Kinder werden nicht aufgeschrieben. Möchtest du ein neues, leeres Tagebuch beginnen?</translation>
    </message>
    <message>
        <source>Non riesco a creare il diario nuovo
%1

Le risposte degli alunni non vengono registrate.</source>
        <translation>Ich kann das neue Tagebuch nicht anlegen
%1

Die Antworten der Kinder werden nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>Non sono riuscito a scrivere alcune risposte nel diario
%1
(il disco potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.</source>
        <translation>Ich konnte einige Antworten nicht ins Tagebuch schreiben
%1
(der Datenträger ist vielleicht voll). Die Kinder konnten trotzdem üben.</translation>
    </message>
    <message>
        <source>%1 giorni, %2 domande, %3% giuste al primo tentativo, l&apos;ultima volta il %4</source>
        <translation>%1 Tage, %2 Fragen, %3% beim ersten Versuch richtig, zuletzt am %4</translation>
    </message>
    <message>
        <source>ultimo giorno</source>
        <translation>letzter Tag</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: mai fatto</source>
        <translation>%1, %2: noch nie gemacht</translation>
    </message>
    <message>
        <source>%1: l&apos;ultima volta il %2</source>
        <translation>%1: zuletzt am %2</translation>
    </message>
    <message>
        <source>%1: non ha ancora fatto esercizi</source>
        <translation>%1: hat noch keine Übungen gemacht</translation>
    </message>
    <message>
        <source>, da ripassare</source>
        <translation>, zu wiederholen</translation>
    </message>
    <message>
        <source>%1: lo conoscono %2 alunni, lo imparano ancora %3, lo hanno sbagliato %4, non l&apos;hanno incontrato %5</source>
        <translation>%1: %2 Kinder können es, %3 lernen es noch, %4 haben es falsch gemacht, %5 hatten es noch nicht</translation>
    </message>
    <message>
        <source>; da ripassare per %1</source>
        <translation>; zu wiederholen für %1</translation>
    </message>
    <message>
        <source>cerchio: qualcuno deve ripassarlo</source>
        <translation>Kreis: jemand muss es wiederholen</translation>
    </message>
    <message>
        <source>cerchio: da ripassare</source>
        <translation>Kreis: zu wiederholen</translation>
    </message>
    <message>
        <source>mai fatto</source>
        <translation>noch nie gemacht</translation>
    </message>
    <message>
        <source>meno di %1 domande</source>
        <translation>weniger als %1 Fragen</translation>
    </message>
    <message>
        <source>meno del %1% giuste al primo tentativo</source>
        <translation>weniger als %1% beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>dal %1 al %2%</source>
        <translation>von %1 bis %2%</translation>
    </message>
    <message>
        <source>%1% o più</source>
        <translation>%1% oder mehr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nessun esercizio ancora.</source>
        <translation>Noch keine Übungen.</translation>
    </message>
    <message>
        <source>Nessun fatto da ripassare.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>

Gli alunni possono esercitarsi: le loro risposte restano su questo computer e partiranno quando il server le accetterà.</source>
        <translation>

Die Kinder können weiter üben: Ihre Antworten bleiben auf diesem Computer und werden gesendet, sobald der Server sie annimmt.</translation>
    </message>
    <message>
        <source>Su questo computer manca il collegamento di Zelmora a PostgreSQL (il pacchetto libqt6sql6-psql): chiedi al tecnico di installarlo.</source>
        <translation>Auf diesem Computer fehlt Zelmoras Verbindung zu PostgreSQL (das Paket libqt6sql6-psql): Bitte den Techniker, es zu installieren.</translation>
    </message>
    <message>
        <source>Il servizio «%1» del server della scuola non è descritto su questo computer (pg_service.conf): chiedi al tecnico.</source>
        <translation>Der Dienst „%1“ des Schulservers ist auf diesem Computer nicht eingetragen (pg_service.conf): Frag den Techniker.</translation>
    </message>
    <message>
        <source>Il server della scuola non fa entrare questo computer (nome utente o password sbagliati, o computer non autorizzato): chiedi al tecnico.</source>
        <translation>Der Schulserver lässt diesen Computer nicht herein (falscher Benutzername oder falsches Passwort, oder der Computer ist nicht zugelassen): Frag den Techniker.</translation>
    </message>
    <message>
        <source>Il server della scuola non offre il collegamento protetto (TLS) che questo computer richiede: chiedi al tecnico.</source>
        <translation>Der Schulserver bietet die geschützte Verbindung (TLS) nicht an, die dieser Computer verlangt: Frag den Techniker.</translation>
    </message>
    <message>
        <source>Il server della scuola non permette a Zelmora di preparare il diario (permessi del database): chiedi al tecnico.</source>
        <translation>Der Schulserver erlaubt Zelmora nicht, das Tagebuch anzulegen (Rechte der Datenbank): Frag den Techniker.</translation>
    </message>
    <message>
        <source>Il diario sul server della scuola è di una versione più nuova di Zelmora: finché Zelmora non sarà aggiornato su questo computer, qui non registro nessuna risposta. Gli alunni possono esercitarsi lo stesso.</source>
        <translation>Das Tagebuch auf dem Schulserver stammt von einer neueren Version von Zelmora: Bis Zelmora auf diesem Computer aktualisiert ist, speichere ich hier keine Antworten. Die Kinder können trotzdem üben.</translation>
    </message>
    <message>
        <source>Risposte in attesa di partire: %1.</source>
        <translation>Antworten, die noch gesendet werden: %1.</translation>
    </message>
    <message>
        <source>Server della scuola: collegato.</source>
        <translation>Schulserver: verbunden.</translation>
    </message>
    <message>
        <source>Server della scuola: mai raggiunto da questo computer.</source>
        <translation>Schulserver: von diesem Computer noch nie erreicht.</translation>
    </message>
    <message>
        <source>Server della scuola: non risponde; ultimo contatto il %1 alle %2.</source>
        <translation>Schulserver: antwortet nicht; letzter Kontakt am %1 um %2.</translation>
    </message>
</context>
<context>
    <name>zelmora::AccessibleNames</name>
    <message>
        <source>numeri fino a {caption}</source>
        <translation>Zahlen bis {caption}</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>chiude il programma</source>
        <translation>beendet das Programm</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>Zehnerstange</translation>
    </message>
    <message>
        <source>le palline rosse contano le decine</source>
        <translation>die roten Kugeln zählen die Zehner</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>Einerstange</translation>
    </message>
    <message>
        <source>le palline blu contano le unità</source>
        <translation>die blauen Kugeln zählen die Einer</translation>
    </message>
    <message>
        <source>numero %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>risponde con questo numero</source>
        <translation>antwortet mit dieser Zahl</translation>
    </message>
    <message>
        <source>la domanda</source>
        <translation>die Frage</translation>
    </message>
    <message>
        <source>risposta</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>scrivi la risposta e premi Invio</source>
        <translation>schreib die Antwort und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>passa all&apos;esercizio seguente</source>
        <translation>geht zur nächsten Aufgabe</translation>
    </message>
    <message>
        <source>ascolta la domanda</source>
        <translation>Frage anhören</translation>
    </message>
    <message>
        <source>legge la domanda ad alta voce</source>
        <translation>liest die Frage laut vor</translation>
    </message>
    <message>
        <source>faccina contenta</source>
        <translation>fröhliches Gesicht</translation>
    </message>
    <message>
        <source>compare quando la risposta è giusta</source>
        <translation>erscheint, wenn die Antwort richtig ist</translation>
    </message>
    <message>
        <source>faccina triste</source>
        <translation>trauriges Gesicht</translation>
    </message>
    <message>
        <source>compare quando la risposta è sbagliata</source>
        <translation>erscheint, wenn die Antwort falsch ist</translation>
    </message>
    <message>
        <source>risposte esatte</source>
        <translation>richtige Antworten</translation>
    </message>
    <message>
        <source>risposte sbagliate</source>
        <translation>falsche Antworten</translation>
    </message>
    <message>
        <source>aiuto</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>mette un quadratino sotto ogni unità delle barre; costa una risposta esatta</source>
        <translation>legt ein Kästchen unter jeden Einer der Streifen; kostet eine richtige Antwort</translation>
    </message>
    <message>
        <source>quadratino giallo</source>
        <translation>gelbes Kästchen</translation>
    </message>
    <message>
        <source>quadratino verde</source>
        <translation>grünes Kästchen</translation>
    </message>
    <message>
        <source>quadratino rosso</source>
        <translation>rotes Kästchen</translation>
    </message>
    <message>
        <source>l&apos;operazione risolta</source>
        <translation>die gelöste Rechnung</translation>
    </message>
    <message>
        <source>tasto %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>scrive la cifra nella risposta</source>
        <translation>schreibt die Ziffer in die Antwort</translation>
    </message>
    <message>
        <source>lettera {caption}</source>
        <translation>Buchstabe {caption}</translation>
    </message>
    <message>
        <source>scrive la lettera nella risposta</source>
        <translation>schreibt den Buchstaben in die Antwort</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>scrive uno spazio nella risposta</source>
        <translation>schreibt ein Leerzeichen in die Antwort</translation>
    </message>
    <message>
        <source>cancella</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>cancella l&apos;ultima cifra o lettera della risposta</source>
        <translation>löscht die letzte Ziffer oder den letzten Buchstaben der Antwort</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>prüft die Antwort</translation>
    </message>
    <message>
        <source>maggiore</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>il numero a sinistra è maggiore di quello a destra</source>
        <translation>die Zahl links ist größer als die rechts</translation>
    </message>
    <message>
        <source>minore</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>il numero a sinistra è minore di quello a destra</source>
        <translation>die Zahl links ist kleiner als die rechts</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>i due numeri sono uguali</source>
        <translation>die beiden Zahlen sind gleich</translation>
    </message>
    <message>
        <source>il numero a sinistra</source>
        <translation>die Zahl links</translation>
    </message>
    <message>
        <source>il numero a destra</source>
        <translation>die Zahl rechts</translation>
    </message>
    <message>
        <source>numero {caption}</source>
        <translation>Zahl {caption}</translation>
    </message>
    <message>
        <source>lo mette nel primo posto libero della colonna ordinata</source>
        <translation>setzt sie auf den ersten freien Platz der geordneten Reihe</translation>
    </message>
    <message>
        <source>un numero già messo in ordine</source>
        <translation>eine schon geordnete Zahl</translation>
    </message>
    <message>
        <source>ricomincia</source>
        <translation>von vorn</translation>
    </message>
    <message>
        <source>rimette i numeri al loro posto</source>
        <translation>setzt die Zahlen an ihren Platz zurück</translation>
    </message>
    <message>
        <source>{caption} numeri</source>
        <translation>{caption} Zahlen</translation>
    </message>
    <message>
        <source>quanti numeri ordinare</source>
        <translation>wie viele Zahlen geordnet werden</translation>
    </message>
    <message>
        <source>scegli quanti numeri vuoi ordinare</source>
        <translation>wähle, wie viele Zahlen du ordnen willst</translation>
    </message>
    <message>
        <source>toglie tutto il disegno</source>
        <translation>löscht das ganze Bild</translation>
    </message>
    <message>
        <source>toglie tutte le palline dall&apos;abaco</source>
        <translation>nimmt alle Kugeln vom Abakus</translation>
    </message>
    <message>
        <source>conferma</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>controlla il numero che hai formato</source>
        <translation>prüft die Zahl, die du gelegt hast</translation>
    </message>
    <message>
        <source>aggiungi un&apos;unità</source>
        <translation>einen Einer dazu</translation>
    </message>
    <message>
        <source>mette un quadratino blu</source>
        <translation>legt ein blaues Würfelchen</translation>
    </message>
    <message>
        <source>aggiungi una decina</source>
        <translation>einen Zehner dazu</translation>
    </message>
    <message>
        <source>mette un lungo rosso</source>
        <translation>legt eine rote Stange</translation>
    </message>
    <message>
        <source>metti una pallina nelle decine</source>
        <translation>eine Kugel zu den Zehnern</translation>
    </message>
    <message>
        <source>freccia su mette una pallina, freccia giù la toglie</source>
        <translation>Pfeil nach oben legt eine Kugel dazu, Pfeil nach unten nimmt sie weg</translation>
    </message>
    <message>
        <source>metti una pallina nelle unità</source>
        <translation>eine Kugel zu den Einern</translation>
    </message>
    <message>
        <source>togli una pallina dalle decine</source>
        <translation>eine Kugel von den Zehnern weg</translation>
    </message>
    <message>
        <source>togli una pallina dalle unità</source>
        <translation>eine Kugel von den Einern weg</translation>
    </message>
    <message>
        <source>il numero da formare</source>
        <translation>die Zahl, die gelegt werden soll</translation>
    </message>
    <message>
        <source>scheda</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>il testo della scheda da stampare</source>
        <translation>der Text des Arbeitsblatts zum Drucken</translation>
    </message>
    <message>
        <source>correzione</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>il testo della correzione</source>
        <translation>der Text der Lösung</translation>
    </message>
    <message>
        <source>{caption} righe</source>
        <translation>{caption} Zeilen</translation>
    </message>
    <message>
        <source>quante righe ha la scheda</source>
        <translation>wie viele Zeilen das Blatt hat</translation>
    </message>
    <message>
        <source>{caption} colonne</source>
        <translation>{caption} Spalten</translation>
    </message>
    <message>
        <source>quante colonne ha la scheda</source>
        <translation>wie viele Spalten das Blatt hat</translation>
    </message>
    <message>
        <source>carattere {caption}</source>
        <translation>Schrift {caption}</translation>
    </message>
    <message>
        <source>la grandezza del carattere stampato</source>
        <translation>die Größe der gedruckten Schrift</translation>
    </message>
    <message>
        <source>stampa la scheda</source>
        <translation>druckt das Blatt</translation>
    </message>
    <message>
        <source>stampa la correzione</source>
        <translation>druckt die Lösung</translation>
    </message>
    <message>
        <source>nuova scheda</source>
        <translation>neues Blatt</translation>
    </message>
    <message>
        <source>esci</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>chiude la finestra della scheda</source>
        <translation>schließt das Fenster des Blatts</translation>
    </message>
    <message>
        <source>anteprima della scheda</source>
        <translation>Vorschau des Blatts</translation>
    </message>
    <message>
        <source>salva la scheda in PDF</source>
        <translation>speichert das Blatt als PDF</translation>
    </message>
    <message>
        <source>stampa la scheda su una stampante a scelta</source>
        <translation>druckt das Blatt auf einem wählbaren Drucker</translation>
    </message>
    <message>
        <source>anteprima della correzione</source>
        <translation>Vorschau der Lösung</translation>
    </message>
    <message>
        <source>salva la correzione in PDF</source>
        <translation>speichert die Lösung als PDF</translation>
    </message>
    <message>
        <source>stampa la correzione su una stampante a scelta</source>
        <translation>druckt die Lösung auf einem wählbaren Drucker</translation>
    </message>
    <message>
        <source>codice della scheda da ricreare</source>
        <translation>Code des Blatts, das neu gemacht wird</translation>
    </message>
    <message>
        <source>scrivi il codice e premi Ricrea</source>
        <translation>schreib den Code und drücke Neu machen</translation>
    </message>
    <message>
        <source>ricrea</source>
        <translation>neu machen</translation>
    </message>
    <message>
        <source>rifà la scheda del codice scritto</source>
        <translation>macht das Blatt des geschriebenen Codes neu</translation>
    </message>
    <message>
        <source>istruzione</source>
        <translation>Arbeitsauftrag</translation>
    </message>
    <message>
        <source>la consegna stampata sulla scheda</source>
        <translation>der Arbeitsauftrag, der auf das Blatt gedruckt wird</translation>
    </message>
    <message>
        <source>casella %2</source>
        <translation>Feld %2</translation>
    </message>
    <message>
        <source>dove si scrive il numero</source>
        <translation>hier wird die Zahl geschrieben</translation>
    </message>
</context>
<context>
    <name>zelmora::App</name>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Mit den Zahlen bis 20 arbeiten</translation>
    </message>
    <message>
        <source>mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation>Möchtest du das Programm beenden?</translation>
    </message>
</context>
<context>
    <name>zelmora::ArithmeticDrill</name>
    <message>
        <source>Scegli il tipo di esercizio        </source>
        <translation>Wähle die Art der Übung        </translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
    <message>
        <source>trova la somma</source>
        <translation>finde die Summe</translation>
    </message>
    <message>
        <source>trova un addendo</source>
        <translation>finde einen Summanden</translation>
    </message>
    <message>
        <source>misti</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>trova il resto</source>
        <translation>finde die Differenz</translation>
    </message>
    <message>
        <source>trova un numero </source>
        <translation>finde eine Zahl </translation>
    </message>
</context>
<context>
    <name>zelmora::CommandLine</name>
    <message>
        <source>Esercizi con i numeri entro il 20 per la prima classe.</source>
        <translation>Übungen mit den Zahlen bis 20 für die erste Klasse.</translation>
    </message>
    <message>
        <source>Lingua del programma: it, de, fr o sl (per questa volta).</source>
        <translation>Sprache des Programms: it, de, fr oder sl (nur für diesen Start).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>sprache</translation>
    </message>
    <message>
        <source>Piattaforma grafica di Qt (xcb, wayland, offscreen, eglfs...).</source>
        <translation>Grafikplattform von Qt (xcb, wayland, offscreen, eglfs...).</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Colori ad alto contrasto: ogni testo nero o bianco, quello che si legge meglio sul suo sfondo.</source>
        <translation>Farben mit starkem Kontrast: jeder Text schwarz oder weiß, je nachdem, was sich auf seinem Hintergrund besser lesen lässt.</translation>
    </message>
    <message>
        <source>Modo lavagna interattiva (LIM): tasti sullo schermo, colori per l&apos;aula.</source>
        <translation>Modus für die interaktive Tafel: Tasten auf dem Bildschirm, Farben für das Klassenzimmer.</translation>
    </message>
</context>
<context>
    <name>zelmora::ComparisonScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
</context>
<context>
    <name>zelmora::Compose20Screen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
</context>
<context>
    <name>zelmora::DiaryTeacher</name>
    <message>
        <source>Classe di oggi</source>
        <translation>Klasse von heute</translation>
    </message>
    <message>
        <source>Non riesco a salvare la classe di oggi nel file
%1

La scelta vale solo fino alla chiusura del programma.</source>
        <translation>Ich kann die Klasse von heute nicht in der Datei speichern
%1

Die Wahl gilt nur, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>Scrivi un nome: non può restare vuoto.</source>
        <translation>Schreib einen Namen: Er darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: un alunno ha al massimo %1 lettere, una classe %2.</source>
        <translation>Der Name ist zu lang: Ein Kind hat höchstens %1 Buchstaben, eine Klasse %2.</translation>
    </message>
    <message>
        <source>C&apos;è già una classe con questo nome: scegline un altro.</source>
        <translation>Es gibt schon eine Klasse mit diesem Namen: Wähle einen anderen.</translation>
    </message>
    <message>
        <source>Questa figura è già di un altro alunno della classe: scegline un&apos;altra.</source>
        <translation>Dieses Bild gehört schon einem anderen Kind der Klasse: Wähle ein anderes.</translation>
    </message>
    <message>
        <source>Non trovo più questo alunno o questa classe nel diario.</source>
        <translation>Ich finde dieses Kind oder diese Klasse nicht mehr im Tagebuch.</translation>
    </message>
    <message>
        <source>Il diario della classe non è aperto: non posso cambiare nulla.</source>
        <translation>Das Klassentagebuch ist nicht geöffnet: Ich kann nichts ändern.</translation>
    </message>
    <message>
        <source>Non riesco a scrivere nel diario della classe (il disco è pieno?): non ho cambiato nulla.</source>
        <translation>Ich kann nicht in das Klassentagebuch schreiben (ist der Datenträger voll?): Ich habe nichts geändert.</translation>
    </message>
    <message>
        <source>sbagliato</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>da imparare ancora</source>
        <translation>noch zu lernen</translation>
    </message>
    <message>
        <source>conosciuto</source>
        <translation>gekonnt</translation>
    </message>
    <message>
        <source>non ancora incontrato</source>
        <translation>noch nicht gehabt</translation>
    </message>
    <message>
        <source>Il server della scuola non risponde: non ho cambiato nulla. Riprova tra qualche minuto.</source>
        <translation>Der Schulserver antwortet nicht: Ich habe nichts geändert. Versuch es in ein paar Minuten noch einmal.</translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseScreen</name>
    <message>
        <source>sta facendo gli esercizi; il suo disegno: %1</source>
        <translation>macht gerade die Übungen; sein Bild: %1</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Errati</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>giusto!</source>
        <translation>richtig!</translation>
    </message>
    <message>
        <source>sbagliato, riprova</source>
        <translation>falsch, versuch es noch einmal</translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation>Möchtest du zum Menü zurück?</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Azzera conteggio        </source>
        <translation>Zähler auf null        </translation>
    </message>
    <message>
        <source>Informazioni          </source>
        <translation>Informationen          </translation>
    </message>
    <message>
        <source>Informazioni           </source>
        <translation>Informationen           </translation>
    </message>
    <message>
        <source>Informazioni         </source>
        <translation>Informationen         </translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseVoice</name>
    <message>
        <source>Ascolta</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Ascolta la domanda</source>
        <translation>Frage anhören</translation>
    </message>
</context>
<context>
    <name>zelmora::FormAvvio</name>
    <message>
        <source>Avvio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>apre il menù degli esercizi</source>
        <translation>öffnet das Menü der Übungen</translation>
    </message>
</context>
<context>
    <name>zelmora::FormChiSei</name>
    <message>
        <source>Chi sei?</source>
        <translation>Wer bist du?</translation>
    </message>
    <message>
        <source>Chi sei? Tocca il tuo disegno.</source>
        <translation>Wer bist du? Tippe auf dein Bild.</translation>
    </message>
    <message>
        <source>L&apos;insegnante non ha ancora scelto la classe di oggi.
Puoi fare gli esercizi come ospite.</source>
        <translation>Die Lehrerin oder der Lehrer hat die Klasse von heute noch nicht gewählt.
Du kannst die Übungen als Gast machen.</translation>
    </message>
    <message>
        <source>La classe di oggi non ha ancora alunni.
Puoi fare gli esercizi come ospite.</source>
        <translation>Die Klasse von heute hat noch keine Kinder.
Du kannst die Übungen als Gast machen.</translation>
    </message>
    <message>
        <source>il disegno: %1</source>
        <translation>das Bild: %1</translation>
    </message>
    <message>
        <source>ospite</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>fa gli esercizi senza scriverli nel diario della classe</source>
        <translation>macht die Übungen, ohne sie ins Klassentagebuch zu schreiben</translation>
    </message>
</context>
<context>
    <name>zelmora::FormClasse</name>
    <message>
        <source>Classi e alunni</source>
        <translation>Klassen und Kinder</translation>
    </message>
    <message>
        <source>Le classi e i loro alunni</source>
        <translation>Die Klassen und ihre Kinder</translation>
    </message>
    <message>
        <source>Classi</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>classi</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>scegli la classe di cui vedere gli alunni</source>
        <translation>wähle die Klasse, deren Kinder du sehen willst</translation>
    </message>
    <message>
        <source>Nome della nuova classe</source>
        <translation>Name der neuen Klasse</translation>
    </message>
    <message>
        <source>nome della nuova classe</source>
        <translation>Name der neuen Klasse</translation>
    </message>
    <message>
        <source>Nuova classe</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>crea la nuova classe</source>
        <translation>legt die neue Klasse an</translation>
    </message>
    <message>
        <source>Classe di oggi</source>
        <translation>Klasse von heute</translation>
    </message>
    <message>
        <source>classe di oggi</source>
        <translation>Klasse von heute</translation>
    </message>
    <message>
        <source>i suoi alunni trovano la loro figura all&apos;inizio</source>
        <translation>ihre Kinder finden ihr Bild am Anfang</translation>
    </message>
    <message>
        <source>Alunni della classe</source>
        <translation>Kinder der Klasse</translation>
    </message>
    <message>
        <source>alunni della classe</source>
        <translation>Kinder der Klasse</translation>
    </message>
    <message>
        <source>scegli un alunno per cambiarne il nome o la figura</source>
        <translation>wähle ein Kind, um seinen Namen oder sein Bild zu ändern</translation>
    </message>
    <message>
        <source>Nome dell&apos;alunno (senza cognome)</source>
        <translation>Vorname des Kindes</translation>
    </message>
    <message>
        <source>nome dell&apos;alunno</source>
        <translation>Name des Kindes</translation>
    </message>
    <message>
        <source>al massimo %1 lettere</source>
        <translation>höchstens %1 Buchstaben</translation>
    </message>
    <message>
        <source>La sua figura</source>
        <translation>Sein Bild</translation>
    </message>
    <message>
        <source>Nuovo alunno</source>
        <translation>Neues Kind</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation>Name ändern</translation>
    </message>
    <message>
        <source>Cambia figura</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>cambia il nome dell&apos;alunno scelto</source>
        <translation>ändert den Namen des gewählten Kindes</translation>
    </message>
    <message>
        <source>cambia la figura dell&apos;alunno scelto</source>
        <translation>ändert das Bild des gewählten Kindes</translation>
    </message>
    <message>
        <source>togli dalla classe l&apos;alunno scelto</source>
        <translation>nimmt das gewählte Kind aus der Klasse</translation>
    </message>
    <message>
        <source>aggiungi il nuovo alunno alla classe</source>
        <translation>fügt das neue Kind der Klasse hinzu</translation>
    </message>
    <message>
        <source>nuovo alunno</source>
        <translation>neues Kind</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>chiudi classi e alunni</source>
        <translation>schließt Klassen und Kinder</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>figura %1, è già di %2</source>
        <translation>Bild %1, gehört schon %2</translation>
    </message>
    <message>
        <source>figura %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Prima crea una classe, poi aggiungi i suoi alunni.</source>
        <translation>Lege zuerst eine Klasse an, dann füge ihre Kinder hinzu.</translation>
    </message>
    <message>
        <source>Scegli per %1 una delle figure libere.</source>
        <translation>Wähle für %1 eines der freien Bilder.</translation>
    </message>
    <message>
        <source>Scegli una delle figure libere.</source>
        <translation>Wähle eines der freien Bilder.</translation>
    </message>
    <message>
        <source>Vuoi togliere %1 dalla classe %2?
Si cancellano anche tutte le sue risposte nel diario, e non si possono riavere.</source>
        <translation>Möchtest du %1 aus der Klasse %2 nehmen?
Auch alle Antworten im Tagebuch werden gelöscht und können nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormDiario</name>
    <message>
        <source>Diario della classe</source>
        <translation>Klassentagebuch</translation>
    </message>
    <message>
        <source>La classe</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>Un alunno</source>
        <translation>Ein Kind</translation>
    </message>
    <message>
        <source>I fatti della classe</source>
        <translation>Alle Rechnungen</translation>
    </message>
    <message>
        <source>classe mostrata</source>
        <translation>gezeigte Klasse</translation>
    </message>
    <message>
        <source>alunno mostrato</source>
        <translation>gezeigtes Kind</translation>
    </message>
    <message>
        <source>esercizi della classe, un alunno per riga</source>
        <translation>Übungen der Klasse, ein Kind pro Zeile</translation>
    </message>
    <message>
        <source>le frecce passano da una casella all&apos;altra</source>
        <translation>die Pfeiltasten gehen von Feld zu Feld</translation>
    </message>
    <message>
        <source>esercizi fatti</source>
        <translation>gemachte Übungen</translation>
    </message>
    <message>
        <source>fatti da ripassare</source>
        <translation>zu wiederholende Rechnungen</translation>
    </message>
    <message>
        <source>Addizioni fino a 10 + 10</source>
        <translation>Additionen bis 10 + 10</translation>
    </message>
    <message>
        <source>Sottrazioni fino a 20</source>
        <translation>Subtraktionen bis 20</translation>
    </message>
    <message>
        <source>tabella delle addizioni</source>
        <translation>Tabelle der Additionen</translation>
    </message>
    <message>
        <source>le frecce passano da un fatto all&apos;altro</source>
        <translation>die Pfeiltasten gehen von Rechnung zu Rechnung</translation>
    </message>
    <message>
        <source>tabella delle sottrazioni</source>
        <translation>Tabelle der Subtraktionen</translation>
    </message>
    <message>
        <source>mostra i numeri</source>
        <translation>Zahlen zeigen</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>stampa la pagina del diario</source>
        <translation>druckt die Seite des Tagebuchs</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>salva la pagina del diario in un PDF</source>
        <translation>speichert die Seite des Tagebuchs als PDF</translation>
    </message>
    <message>
        <source>Salva CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>salva le risposte in un file CSV</source>
        <translation>speichert die Antworten in einer CSV-Datei</translation>
    </message>
    <message>
        <source>che cosa cancellare</source>
        <translation>was gelöscht wird</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cancella dal diario</source>
        <translation>löscht aus dem Tagebuch</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>chiudi il diario</source>
        <translation>schließt das Tagebuch</translation>
    </message>
    <message>
        <source>Nessun alunno in questa classe.</source>
        <translation>Keine Kinder in dieser Klasse.</translation>
    </message>
    <message>
        <source>Esercizi fatti:</source>
        <translation>Gemachte Übungen:</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>Zu wiederholen:</translation>
    </message>
    <message>
        <source>%1 alunni. Il colore di un fatto dice come sta la maggior parte della classe; con i numeri, quanti alunni su cento lo conoscono.</source>
        <translation>%1 Kinder. Die Farbe einer Rechnung zeigt, wie gut sie die meisten der Klasse können; mit Zahlen, wie viele von hundert Kindern sie können.</translation>
    </message>
    <message>
        <source>%1 (%2 alunni)</source>
        <translation>%1 (%2 Kinder)</translation>
    </message>
    <message>
        <source>l&apos;alunno %1</source>
        <translation>das Kind %1</translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation>die Klasse %1</translation>
    </message>
    <message>
        <source>tutto (fine dell&apos;anno)</source>
        <translation>alles (Schuljahresende)</translation>
    </message>
    <message>
        <source>Classe %1: gli esercizi</source>
        <translation>Klasse %1: die Übungen</translation>
    </message>
    <message>
        <source>%1, classe %2</source>
        <translation>%1, Klasse %2</translation>
    </message>
    <message>
        <source>Esercizi fatti</source>
        <translation>Gemachte Übungen</translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation>Zu wiederholen</translation>
    </message>
    <message>
        <source>Classe %1: i fatti</source>
        <translation>Klasse %1: die Rechnungen</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Ich kann die Datei nicht speichern
%1

In den Ordner kann nicht geschrieben werden oder der Datenträger ist voll.
Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Cancellare %1 dalla classe %2, con tutte le sue risposte?</source>
        <translation>%1 mit allen Antworten aus der Klasse %2 löschen?</translation>
    </message>
    <message>
        <source>Cancellare la classe %1, i suoi %2 alunni e tutte le loro risposte?</source>
        <translation>Die Klasse %1, ihre %2 Kinder und alle ihre Antworten löschen?</translation>
    </message>
    <message>
        <source>Fine dell&apos;anno: cancellare tutte le classi (%1), tutti i loro alunni e tutte le risposte?</source>
        <translation>Schuljahresende: alle Klassen (%1), alle ihre Kinder und alle Antworten löschen?</translation>
    </message>
    <message>
        <source>Non si potrà tornare indietro.</source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormInsegnante</name>
    <message>
        <source>diario della classe</source>
        <translation>Klassentagebuch</translation>
    </message>
    <message>
        <source>registra le risposte di ogni alunno</source>
        <translation>schreibt die Antworten jedes Kindes auf</translation>
    </message>
    <message>
        <source>Registra le risposte di ogni alunno. Quando è acceso, questa finestra chiede il PIN dell&apos;insegnante.</source>
        <translation>Schreibt die Antworten jedes Kindes auf. Wenn es eingeschaltet ist, fragt dieses Fenster nach der PIN der Lehrkraft.</translation>
    </message>
    <message>
        <source>classi e alunni</source>
        <translation>Klassen und Kinder</translation>
    </message>
    <message>
        <source>Non riesco a salvare le scelte nel file
%1

Le scelte valgono solo fino alla chiusura del programma.</source>
        <translation>Ich kann die Einstellungen nicht in der Datei speichern
%1

Die Einstellungen gelten nur, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>Non riesco a salvare nel file
%1
la scelta del diario della classe: il diario resta com&apos;era.</source>
        <translation>Ich kann die Wahl des Klassentagebuchs nicht in der Datei speichern
%1
Das Tagebuch bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>la lingua del programma, dal prossimo avvio</source>
        <translation>die Sprache des Programms, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Il programma parlerà la nuova lingua dal prossimo avvio.</source>
        <translation>Das Programm spricht die neue Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante</source>
        <translation>Einstellungen der Lehrkraft</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante per la classe</source>
        <translation>Einstellungen der Lehrkraft für die Klasse</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>Numeri fino a</source>
        <translation>Zahlen bis</translation>
    </message>
    <message>
        <source>Addizioni e sottrazioni</source>
        <translation>Plus und Minus</translation>
    </message>
    <message>
        <source>senza passaggio della decina</source>
        <translation>ohne Zehnerübergang</translation>
    </message>
    <message>
        <source>con passaggio della decina</source>
        <translation>mit Zehnerübergang</translation>
    </message>
    <message>
        <source>tutte</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Ripeti gli errori</source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message>
        <source>Una domanda sbagliata torna dopo altre tre, finché non ha la risposta giusta al primo tentativo. Uscendo dall&apos;esercizio si ricomincia da capo.</source>
        <translation>Eine falsch beantwortete Frage kommt nach drei anderen wieder, bis sie beim ersten Versuch richtig ist. Wer die Übung verlässt, beginnt von vorn.</translation>
    </message>
    <message>
        <source>Esercizi nel menù (quelli senza spunta non si vedono):</source>
        <translation>Übungen im Menü (ohne Häkchen sind sie nicht zu sehen):</translation>
    </message>
    <message>
        <source>l&apos;esercizio si vede nel menù</source>
        <translation>die Übung ist im Menü zu sehen</translation>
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
        <translation>wechseln</translation>
    </message>
    <message>
        <source>torna alla scelta di chi fa gli esercizi</source>
        <translation>zurück zur Wahl, wer die Übungen macht</translation>
    </message>
    <message>
        <source>Non riesco a salvare le spunte del menù nel file
%1

Le spunte valgono solo fino alla chiusura del programma.</source>
        <translation>Ich kann die Häkchen des Menüs nicht in der Datei speichern
%1

Die Häkchen gelten nur, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Mit den Zahlen bis 20 arbeiten</translation>
    </message>
    <message>
        <source>attende la pressione del bottone per proseguire</source>
        <translation>wartet auf den Knopf, um weiterzugehen</translation>
    </message>
    <message>
        <source>prosegue automaticamente  negli esercizi</source>
        <translation>geht in den Übungen von selbst weiter</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>insegnante</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Le scelte dell&apos;insegnante sono fissate per tutti su questo computer
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</source>
        <translation>Die Einstellungen der Lehrkraft sind auf diesem Computer für alle festgelegt
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</translation>
    </message>
    <message>
        <source>apre l&apos;esercizio</source>
        <translation>öffnet die Übung</translation>
    </message>
    <message>
        <source>fino a 20</source>
        <translation>bis 20</translation>
    </message>
    <message>
        <source>colori ad alto contrasto</source>
        <translation>kräftige Kontrastfarben</translation>
    </message>
    <message>
        <source>lavagna interattiva (LIM)</source>
        <translation>interaktive Tafel (LIM)</translation>
    </message>
    <message>
        <source>leggi le domande ad alta voce</source>
        <translation>Fragen laut vorlesen</translation>
    </message>
</context>
<context>
    <name>zelmora::FormPin</name>
    <message>
        <source>chiude la finestra senza aprire le scelte dell&apos;insegnante</source>
        <translation>schließt das Fenster, ohne die Einstellungen der Lehrkraft zu öffnen</translation>
    </message>
    <message>
        <source>PIN dell&apos;insegnante</source>
        <translation>PIN der Lehrkraft</translation>
    </message>
    <message>
        <source>Scrivi il PIN dell&apos;insegnante.</source>
        <translation>Schreib die PIN der Lehrkraft.</translation>
    </message>
    <message>
        <source>Non riesco a salvare i PIN sbagliati nel file
%1

Chiudendo il programma si perde il conto dei tentativi.</source>
        <translation>Ich kann die falschen PINs nicht in der Datei speichern
%1

Wenn das Programm geschlossen wird, geht die Zahl der Versuche verloren.</translation>
    </message>
    <message>
        <source>PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.</source>
        <translation>Falsche PIN: noch ein letzter Versuch, dann kann fünf Minuten lang keine weitere versucht werden.</translation>
    </message>
    <message>
        <source>PIN sbagliato: ancora %1 tentativi.</source>
        <translation>Falsche PIN: noch %1 Versuche.</translation>
    </message>
    <message>
        <source>Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.
Si potrà riprovare alle %1.</source>
        <translation>Fünf falsche PINs: fünf Minuten lang kann keine weitere versucht werden.
Um %1 kann man es wieder versuchen.</translation>
    </message>
    <message>
        <source>Scegli un PIN dell&apos;insegnante, da 4 a 8 cifre.</source>
        <translation>Wähle eine PIN der Lehrkraft mit 4 bis 8 Ziffern.</translation>
    </message>
    <message>
        <source>Il PIN protegge il diario della classe: senza PIN il diario resta spento.</source>
        <translation>Die PIN schützt das Klassentagebuch: Ohne PIN bleibt das Tagebuch ausgeschaltet.</translation>
    </message>
    <message>
        <source>Il diario della classe è acceso ma non ha più un PIN: scegline uno nuovo.</source>
        <translation>Das Klassentagebuch ist eingeschaltet, hat aber keine PIN mehr: Wähle eine neue.</translation>
    </message>
    <message>
        <source>Il PIN è fatto di cifre soltanto, da 4 a 8.</source>
        <translation>Die PIN besteht nur aus Ziffern, 4 bis 8.</translation>
    </message>
    <message>
        <source>Scrivi di nuovo lo stesso PIN, per conferma.</source>
        <translation>Schreib dieselbe PIN noch einmal, zur Bestätigung.</translation>
    </message>
    <message>
        <source>I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte.</source>
        <translation>Die beiden PINs sind nicht gleich: Wähle eine und schreib sie noch einmal zweimal.</translation>
    </message>
    <message>
        <source>Non riesco a salvare il PIN nel file
%1

Senza PIN il diario della classe resta chiuso.</source>
        <translation>Ich kann die PIN nicht in der Datei speichern
%1

Ohne PIN bleibt das Klassentagebuch geschlossen.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormStampa</name>
    <message>
        <source>Stampa scheda</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>scorri in alto e in basso</source>
        <translation>nach oben und unten blättern</translation>
    </message>
    <message>
        <source>scorri a destra e a sinistra</source>
        <translation>nach rechts und links blättern</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>piccolo</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>medio</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>grande</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Stampa correzione</source>
        <translation>Lösung drucken</translation>
    </message>
    <message>
        <source>Nuova scheda</source>
        <translation>Neues Blatt</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scheda</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Correzione</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Drucken auf…</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Code des Blatts</translation>
    </message>
    <message>
        <source>Ricrea dal codice</source>
        <translation>Neu aus dem Code</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Neu machen</translation>
    </message>
</context>
<context>
    <name>zelmora::Menu</name>
    <message>
        <source>          lunghi e unità              dal numero al disegno</source>
        <translation>Stangen und Würfel: von der Zahl zum Bild</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in lettere</source>
        <translation>Stangen und Würfel: vom Bild zum Zahlwort</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in cifre</source>
        <translation>Stangen und Würfel: vom Bild zur Zahl in Ziffern</translation>
    </message>
    <message>
        <source>dal numero all&apos;abaco</source>
        <translation>von der Zahl zum Abakus</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in lettere</source>
        <translation>vom Abakus zum Zahlwort</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in cifre</source>
        <translation>vom Abakus zur Zahl in Ziffern</translation>
    </message>
    <message>
        <source>scrivi il numero in cifre</source>
        <translation>schreib die Zahl in Ziffern</translation>
    </message>
    <message>
        <source>scrivi il numero in lettere</source>
        <translation>schreib die Zahl in Buchstaben</translation>
    </message>
    <message>
        <source>da  u</source>
        <translation>Z  E</translation>
    </message>
    <message>
        <source>decine e unità: scrivi il numero in cifre</source>
        <translation>Zehner und Einer: schreib die Zahl in Ziffern</translation>
    </message>
    <message>
        <source>&gt;  &lt;  =</source>
        <translation>&gt;  &lt;  =</translation>
    </message>
    <message>
        <source>maggiore, minore o uguale</source>
        <translation>größer, kleiner oder gleich</translation>
    </message>
    <message>
        <source>ordina i numeri</source>
        <translation>ordne die Zahlen</translation>
    </message>
    <message>
        <source>trova il numero in mezzo</source>
        <translation>finde die Zahl in der Mitte</translation>
    </message>
    <message>
        <source>trova il numero  successivo</source>
        <translation>finde die Zahl danach</translation>
    </message>
    <message>
        <source>trova il numero  precedente</source>
        <translation>finde die Zahl davor</translation>
    </message>
    <message>
        <source>addizioni con barre numeriche</source>
        <translation>Plus mit Zahlenstreifen</translation>
    </message>
    <message>
        <source>sottrazioni con barre numeriche</source>
        <translation>Minus mit Zahlenstreifen</translation>
    </message>
    <message>
        <source>addizioni e sottrazioni con barre numeriche</source>
        <translation>Plus und Minus mit Zahlenstreifen</translation>
    </message>
    <message>
        <source>linea graduata</source>
        <translation>Zahlenstrahl</translation>
    </message>
    <message>
        <source>linea graduata non da 0</source>
        <translation>Zahlenstrahl, nicht ab 0</translation>
    </message>
    <message>
        <source>componi il  20</source>
        <translation>ergänze bis 20</translation>
    </message>
    <message>
        <source>componi il  10</source>
        <translation>ergänze bis 10</translation>
    </message>
    <message>
        <source>addizioni: entrambe gli addendi entro il 10</source>
        <translation>Plus: beide Zahlen bis 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo = 10</source>
        <translation>Plus: erste Zahl = 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo    = &gt; 10</source>
        <translation>Plus: erste Zahl    = &gt; 10</translation>
    </message>
    <message>
        <source>addizioni </source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    &lt;= 10</source>
        <translation>Minus: abgezogene Zahl    &lt;= 10</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    =&gt;10</source>
        <translation>Minus: abgezogene Zahl    =&gt;10</translation>
    </message>
    <message>
        <source>sottrazioni </source>
        <translation>Minusaufgaben</translation>
    </message>
</context>
<context>
    <name>zelmora::MessageBox</name>
    <message>
        <source>Sì</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zelmora::NeighbourScreen</name>
    <message>
        <source>Scrivi il numero in mezzo</source>
        <translation>Schreib die Zahl in der Mitte</translation>
    </message>
    <message>
        <source>Scrivi il numero seguente</source>
        <translation>Schreib die Zahl, die danach kommt</translation>
    </message>
    <message>
        <source>Scrivi il numero precedente</source>
        <translation>Schreib die Zahl, die davor kommt</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
</context>
<context>
    <name>zelmora::OnScreenKeys</name>
    <message>
        <source>cancella</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>zelmora::OrderingScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation>Wie viele Zahlen willst du ordnen?</translation>
    </message>
    <message>
        <source>Scegli quanti numeri da ordinare        </source>
        <translation>Wie viele Zahlen ordnen        </translation>
    </message>
    <message>
        <source>Tipo di ordinamento        </source>
        <translation>Reihenfolge        </translation>
    </message>
    <message>
        <source>Dal minore al maggiore</source>
        <translation>Von der kleinsten zur größten</translation>
    </message>
    <message>
        <source>Dal maggiore al minore</source>
        <translation>Von der größten zur kleinsten</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
    <message>
        <source>ordina dal minore al maggiore: </source>
        <translation>ordne von der kleinsten zur größten: </translation>
    </message>
    <message>
        <source>ordina dal maggiore al minore: </source>
        <translation>ordne von der größten zur kleinsten: </translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation>Ordne die Zahlen von der kleinsten zur größten </translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Ordne die Zahlen von der größten zur kleinsten</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureBuildScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>Decine</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>togli</source>
        <translation>weg</translation>
    </message>
    <message>
        <source>hai formato: %1</source>
        <translation>du hast gelegt: %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureScreen</name>
    <message>
        <source>Stampa una scheda        </source>
        <translation>Ein Arbeitsblatt drucken        </translation>
    </message>
    <message>
        <source>disegna tu</source>
        <translation>zeichne selbst</translation>
    </message>
    <message>
        <source>scrivi il numero</source>
        <translation>schreib die Zahl</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
    <message>
        <source>Scrivi il numero</source>
        <translation>Schreib die Zahl</translation>
    </message>
    <message>
        <source>Metti le palline</source>
        <translation>Setze die Kugeln</translation>
    </message>
    <message>
        <source>abaco: %1</source>
        <translation>Abakus: %1</translation>
    </message>
    <message>
        <source>lunghi e unità: %1</source>
        <translation>Stangen und Würfel: %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureSheetWindow</name>
    <message>
        <source>Scheda da stampare</source>
        <translation>Arbeitsblatt zum Drucken</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Drucken auf…</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Codice:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Neu machen</translation>
    </message>
    <message>
        <source>Disegna nel riquadro le decine e le unità e scrivi il numero in cifra</source>
        <translation>Zeichne die Zehner und Einer in das Kästchen und schreibe die Zahl mit Ziffern</translation>
    </message>
    <message>
        <source>Metti le palline sull&apos;abaco e scrivi il numero in cifra
</source>
        <translation>Setze die Kugeln auf den Abakus und schreibe die Zahl mit Ziffern
</translation>
    </message>
    <message>
        <source>Scrivi il numero in parola e in cifre
</source>
        <translation>Schreibe die Zahl in Worten und mit Ziffern
</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureWords</name>
    <message>
        <source>pallina rossa delle decine</source>
        <translation>rote Zehnerkugel</translation>
    </message>
    <message>
        <source>pallina blu delle unità</source>
        <translation>blaue Einerkugel</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>Zehnerstange</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>Einerstange</translation>
    </message>
    <message>
        <source>da</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>u</source>
        <translation>E</translation>
    </message>
    <message>
        <source>abaco: nelle decine %1, nelle unità %2</source>
        <translation>Abakus: bei den Zehnern %1, bei den Einern %2</translation>
    </message>
    <message>
        <source>nessuna pallina</source>
        <translation>keine Kugel</translation>
    </message>
    <message>
        <source>una pallina</source>
        <translation>eine Kugel</translation>
    </message>
    <message>
        <source>%1 palline</source>
        <translation>%1 Kugeln</translation>
    </message>
    <message>
        <source>nessun lungo</source>
        <translation>keine Stange</translation>
    </message>
    <message>
        <source>un lungo</source>
        <translation>eine Stange</translation>
    </message>
    <message>
        <source>%1 lunghi</source>
        <translation>%1 Stangen</translation>
    </message>
    <message>
        <source>nessun quadratino</source>
        <translation>kein Würfelchen</translation>
    </message>
    <message>
        <source>un quadratino</source>
        <translation>ein Würfelchen</translation>
    </message>
    <message>
        <source>%1 quadratini</source>
        <translation>%1 Würfelchen</translation>
    </message>
    <message>
        <source>lungo rosso</source>
        <translation>rote Stange</translation>
    </message>
    <message>
        <source>quadratino blu</source>
        <translation>blaues Würfelchen</translation>
    </message>
    <message>
        <source>disegno: %1 e %2</source>
        <translation>Bild: %1 und %2</translation>
    </message>
</context>
<context>
    <name>zelmora::PreviewWindow</name>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Pagina precedente</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Pagina successiva</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Pagina intera</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Drucken auf…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zelmora::PrintAndTell</name>
    <message>
        <source>non è stato stampato nulla</source>
        <translation>es wurde nichts gedruckt</translation>
    </message>
    <message>
        <source>La stampante non risponde: %1.
Non si è perso niente: controlla che la stampante sia accesa e collegata, poi riprova.</source>
        <translation>Der Drucker antwortet nicht: %1.
Es ist nichts verloren: Prüfe, ob der Drucker eingeschaltet und angeschlossen ist, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>zelmora::QtDialogs</name>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Ordner:</translation>
    </message>
</context>
<context>
    <name>zelmora::QtPrinter</name>
    <message>
        <source>non si può aprire la finestra di stampa</source>
        <translation>das Druckfenster kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>non si può mostrare l&apos;anteprima</source>
        <translation>die Vorschau kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Stampa su</source>
        <translation>Drucken auf</translation>
    </message>
</context>
<context>
    <name>zelmora::QuestionDialog</name>
    <message>
        <source>risposta</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>prüft die Antwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>abbrechen</translation>
    </message>
</context>
<context>
    <name>zelmora::SaveFileDialog</name>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetOutput</name>
    <message>
        <source>Non ho salvato il file
%1

La stampa di prima non è ancora finita: riprova tra poco.</source>
        <translation>Ich habe die Datei nicht gespeichert
%1

Der vorige Druck ist noch nicht fertig: Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Code des Blatts</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Ich kann die Datei nicht speichern
%1

In den Ordner kann nicht geschrieben werden oder der Datenträger ist voll.
Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Un carattere di controllo</source>
        <translation>Ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Uno spazio invisibile</source>
        <translation>Ein unsichtbares Leerzeichen</translation>
    </message>
    <message>
        <source>Un accento da solo</source>
        <translation>Ein einzelner Akzent</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>Das Zeichen „%1“</translation>
    </message>
    <message>
        <source>Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:
copialo come è stampato in fondo alla scheda.</source>
        <translation>Der Code hat 8 Zeichen (9 auf den Blättern für die Klasse), Buchstaben und Ziffern:
Schreib ihn so ab, wie er unten auf dem Blatt steht.</translation>
    </message>
    <message>
        <source>%1 non c&apos;è nei codici delle schede
(non usano 0, O, 1, I e L).
Controlla il codice in fondo alla scheda.</source>
        <translation>%1 kommt in den Codes der Blätter nicht vor
(sie verwenden kein 0, O, 1, I und L).
Prüfe den Code unten auf dem Blatt.</translation>
    </message>
    <message>
        <source>Questo codice non è giusto: forse un carattere è sbagliato
o due sono scambiati.
Controlla il codice in fondo alla scheda.</source>
        <translation>Dieser Code stimmt nicht: Vielleicht ist ein Zeichen falsch
oder zwei sind vertauscht.
Prüfe den Code unten auf dem Blatt.</translation>
    </message>
    <message>
        <source>codice della scheda: %1</source>
        <translation>Code des Blatts: %1</translation>
    </message>
    <message>
        <source>Questo è il codice di una scheda con i disegni:
ricreala dalla sua finestra.</source>
        <translation>Das ist der Code eines Blatts mit Bildern:
Mach es in seinem eigenen Fenster neu.</translation>
    </message>
    <message>
        <source>Questo è il codice di un&apos;altra scheda:
ricreala dalla sua finestra.</source>
        <translation>Das ist der Code eines anderen Blatts:
Mach es in seinem eigenen Fenster neu.</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetWords</name>
    <message>
        <source>COMPONI IL %1</source>
        <translation>ERGÄNZE BIS %1</translation>
    </message>
    <message>
        <source>ESEGUI LE ADDIZIONI</source>
        <translation>RECHNE DIE PLUSAUFGABEN</translation>
    </message>
    <message>
        <source>ESEGUI LE SOTTRAZIONI</source>
        <translation>RECHNE DIE MINUSAUFGABEN</translation>
    </message>
    <message>
        <source>SCRIVI I NUMERI IN CIFRE</source>
        <translation>SCHREIBE DIE ZAHLEN MIT ZIFFERN</translation>
    </message>
    <message>
        <source>INSERISCI I SIMBOLI   &gt;  &lt;  =</source>
        <translation>SETZE DIE ZEICHEN EIN   &gt;  &lt;  =</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO SUCCESSIVO</source>
        <translation>SCHREIBE DIE ZAHL DANACH</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO IN MEZZO</source>
        <translation>SCHREIBE DIE ZAHL IN DER MITTE</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO PRECEDENTE</source>
        <translation>SCHREIBE DIE ZAHL DAVOR</translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore</source>
        <translation>Ordne die Zahlen von der kleinsten zur größten</translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Ordne die Zahlen von der größten zur kleinsten</translation>
    </message>
    <message>
        <source>CORREZIONE</source>
        <translation>LÖSUNG</translation>
    </message>
    <message>
        <source>codice %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>Seite %1 von %2</translation>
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
        <translation>Januar</translation>
    </message>
    <message>
        <source>febbraio</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>März</translation>
    </message>
    <message>
        <source>aprile</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maggio</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>giugno</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>luglio</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>settembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>ottobre</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>dicembre</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>zelmora::SummaryWindow</name>
    <message>
        <source>Riepilogo</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Riepilogo - %1</source>
        <translation>Übersicht - %1</translation>
    </message>
    <message>
        <source>Giuste: %1     Sbagliate: %2</source>
        <translation>Richtig: %1     Falsch: %2</translation>
    </message>
    <message>
        <source>risposta data: </source>
        <translation>gegebene Antwort: </translation>
    </message>
    <message>
        <source>risposte date: </source>
        <translation>gegebene Antworten: </translation>
    </message>
    <message>
        <source>(vuoto)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>(e altre %1)</source>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>risposta giusta: </source>
        <translation>richtige Antwort: </translation>
    </message>
    <message>
        <source>... e un&apos;altra domanda.</source>
        <translation>... und eine weitere Frage.</translation>
    </message>
    <message>
        <source>... e altre %1 domande.</source>
        <translation>... und %1 weitere Fragen.</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>Zu wiederholen:</translation>
    </message>
    <message>
        <source>Ancora nessuna risposta.</source>
        <translation>Noch keine Antwort.</translation>
    </message>
    <message>
        <source>Nessuna risposta sbagliata.</source>
        <translation>Keine falsche Antwort.</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>domande sbagliate</source>
        <translation>falsch beantwortete Fragen</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>stampa il riepilogo</source>
        <translation>druckt die Übersicht</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>chiudi il riepilogo</source>
        <translation>schließt die Übersicht</translation>
    </message>
</context>
<context>
    <name>zelmora::TeacherGate</name>
    <message>
        <source>chiude la domanda senza aprire le scelte dell&apos;insegnante</source>
        <translation>schließt die Frage, ohne die Einstellungen der Lehrkraft zu öffnen</translation>
    </message>
    <message>
        <source>Tre risposte sbagliate: la domanda per l&apos;insegnante resta chiusa per un minuto.
Si potrà rispondere di nuovo alle %1.</source>
        <translation>Drei falsche Antworten: Die Frage für die Lehrkraft bleibt eine Minute lang geschlossen.
Um %1 kann man wieder antworten.</translation>
    </message>
    <message>
        <source>Insegnante</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: quanto fa %1 × %2?</source>
        <translation>Für die Lehrkraft: Wie viel ist %1 × %2?</translation>
    </message>
    <message>
        <source>Non è giusto: un ultimo tentativo.</source>
        <translation>Das stimmt nicht: noch ein letzter Versuch.</translation>
    </message>
    <message>
        <source>Non è giusto: ancora %1 tentativi.</source>
        <translation>Das stimmt nicht: noch %1 Versuche.</translation>
    </message>
</context>
<context>
    <name>zelmora::WrittenNumberScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Arbeitsblatt drucken        </translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberBarsScreen</name>
    <message>
        <source>barra gialla: %1</source>
        <translation>gelber Streifen: %1</translation>
    </message>
    <message>
        <source>barra verde: %1</source>
        <translation>grüner Streifen: %1</translation>
    </message>
    <message>
        <source>barra rossa: %1</source>
        <translation>roter Streifen: %1</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>da trovare</source>
        <translation>gesucht</translation>
    </message>
    <message>
        <source>barre: %1 + %2 = %3</source>
        <translation>Streifen: %1 + %2 = %3</translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberLineScreen</name>
    <message>
        <source>linea graduata da %1: tacca del %2</source>
        <translation>Zahlenstrahl ab %1: Strich der %2</translation>
    </message>
    <message>
        <source>sulla tacca %1 il %2</source>
        <translation>am Strich %1 die %2</translation>
    </message>
    <message>
        <source>linea graduata di %1 tacche, contate da sinistra; numeri scritti: %2. La tacca rossa è la tacca %3. %4</source>
        <translation>Zahlenstrahl mit %1 Strichen, von links gezählt; geschriebene Zahlen: %2. Der rote Strich ist der Strich %3. %4</translation>
    </message>
</context>
<context>
    <name>zelmora::representation</name>
    <message>
        <source>Forma il numero</source>
        <translation>Bilde die Zahl</translation>
    </message>
    <message>
        <source>Click sinistro per inserire le palline, click destro per toglierle.</source>
        <translation>Linksklick legt eine Kugel dazu, Rechtsklick nimmt sie weg.</translation>
    </message>
    <message>
        <source>Tocca sotto le aste per inserire le palline, &quot;togli&quot; per toglierle.</source>
        <translation>Tippe unter die Stangen, um Kugeln dazuzulegen, „weg“, um sie wegzunehmen.</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere </source>
        <translation>Schreib die Zahl in Buchstaben </translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre </source>
        <translation>Schreib die Zahl in Ziffern </translation>
    </message>
    <message>
        <source>Scrivi il numero  in cifre</source>
        <translation>Schreib die Zahl  in Ziffern</translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre</source>
        <translation>Schreib die Zahl in Ziffern</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere</source>
        <translation>Schreib die Zahl in Buchstaben</translation>
    </message>
</context>
</TS>
