<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it">
<context>
    <name>PupilPictures</name>
    <message>
        <source>gatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farfalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiocciola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coniglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elefante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>giraffa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinguino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maialino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuvola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>albero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>casa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>palla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aquilone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ombrello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trenino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>razzo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opzioni del processo</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Proprietà della stampante</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opzioni del processo</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Pagine o intervalli separati da virgole; un intervallo è fatto di due numeri separati da un trattino. Per esempio, 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Stampa fronte/retro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Rilegatura sul lato lungo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Rilegatura sul lato corto</translation>
    </message>
</context>
<context>
    <name>Voce</name>
    <message>
        <source>%1 più %2</source>
        <extracomment>%1 and %2 are the two terms; a term the pupil finds is the word for &quot;how much&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 meno %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quanto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fa %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quanto manca a %1 partendo da %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da %1 a %2 mancano %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da %1 a %2 manca uno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 è maggiore, minore o uguale a %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 è maggiore di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 è minore di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 è uguale a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qual è il numero che sta tra %1 e %2?</source>
        <extracomment>Italian gives these numbers their article (&quot;il dodici&quot;, &quot;l&apos;otto&quot;, &quot;del dodici&quot;); other languages get the plain word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tra %1 e %2 c&apos;è %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qual è il numero che viene dopo %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dopo %1 viene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qual è il numero che viene prima %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prima %1 viene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dal più piccolo al più grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dal più grande al più piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metti in ordine i numeri %1: %2</source>
        <extracomment>%1 is the order (&quot;dal più piccolo al più grande&quot;), %2 the numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i numeri in ordine %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quale numero va sulla tacca rossa?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sulla tacca rossa va %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi in lettere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi le decine e le unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forma il numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sull&apos;abaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con i lunghi e le unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nel disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 il numero che vedi %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 where the number is (&quot;nel disegno&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forma il numero %1 %2</source>
        <extracomment>%1 is the number, %2 what it is built with (&quot;sull&apos;abaco&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 the number.
----------
%1 is the number, %2 its answer (&quot;una decina e sette unità&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in cifre %1</source>
        <extracomment>%1 is the digits one by one: &quot;uno, sette&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bravo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>riprova</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora</name>
    <message>
        <source>Il file del diario della classe non è un diario di Zelmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file del diario della classe è rovinato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file del diario della classe è stato scritto da una versione più nuova di Zelmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco ad aprire il file del diario della classe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diario della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Le risposte degli alunni non vengono registrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
L&apos;ho messo da parte, senza toccarlo:
%1

Le risposte degli alunni non vengono registrate. Vuoi iniziare un diario nuovo, vuoto?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a creare il diario nuovo
%1

Le risposte degli alunni non vengono registrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non sono riuscito a scrivere alcune risposte nel diario
%1
(il disco potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 giorni, %2 domande, %3% giuste al primo tentativo, l&apos;ultima volta il %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultimo giorno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: mai fatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: l&apos;ultima volta il %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: non ha ancora fatto esercizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, da ripassare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lo conoscono %2 alunni, lo imparano ancora %3, lo hanno sbagliato %4, non l&apos;hanno incontrato %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; da ripassare per %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cerchio: qualcuno deve ripassarlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cerchio: da ripassare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mai fatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meno di %1 domande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meno del %1% giuste al primo tentativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dal %1 al %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% o più</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun esercizio ancora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun fatto da ripassare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Gli alunni possono esercitarsi: le loro risposte restano su questo computer e partiranno quando il server le accetterà.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su questo computer manca il collegamento di Zelmora a PostgreSQL (il pacchetto libqt6sql6-psql): chiedi al tecnico di installarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio «%1» del server della scuola non è descritto su questo computer (pg_service.conf): chiedi al tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il server della scuola non fa entrare questo computer (nome utente o password sbagliati, o computer non autorizzato): chiedi al tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il server della scuola non offre il collegamento protetto (TLS) che questo computer richiede: chiedi al tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il server della scuola non permette a Zelmora di preparare il diario (permessi del database): chiedi al tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il diario sul server della scuola è di una versione più nuova di Zelmora: finché Zelmora non sarà aggiornato su questo computer, qui non registro nessuna risposta. Gli alunni possono esercitarsi lo stesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risposte in attesa di partire: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server della scuola: collegato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server della scuola: mai raggiunto da questo computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server della scuola: non risponde; ultimo contatto il %1 alle %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::AccessibleNames</name>
    <message>
        <source>numeri fino a {caption}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiude il programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le palline rosse contano le decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le palline blu contano le unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risponde con questo numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la domanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi la risposta e premi Invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passa all&apos;esercizio seguente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ascolta la domanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>legge la domanda ad alta voce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faccina contenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare quando la risposta è giusta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faccina triste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare quando la risposta è sbagliata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposte esatte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposte sbagliate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aiuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mette un quadratino sotto ogni unità delle barre; costa una risposta esatta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadratino giallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadratino verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadratino rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;operazione risolta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tasto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrive la cifra nella risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lettera {caption}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrive la lettera nella risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spazio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrive uno spazio nella risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancella l&apos;ultima cifra o lettera della risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maggiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero a sinistra è maggiore di quello a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero a sinistra è minore di quello a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uguale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i due numeri sono uguali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero a sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero {caption}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lo mette nel primo posto libero della colonna ordinata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un numero già messo in ordine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ricomincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rimette i numeri al loro posto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{caption} numeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quanti numeri ordinare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scegli quanti numeri vuoi ordinare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toglie tutto il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toglie tutte le palline dall&apos;abaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controlla il numero che hai formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aggiungi un&apos;unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mette un quadratino blu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aggiungi una decina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mette un lungo rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metti una pallina nelle decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freccia su mette una pallina, freccia giù la toglie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metti una pallina nelle unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>togli una pallina dalle decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>togli una pallina dalle unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero da formare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il testo della scheda da stampare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il testo della correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{caption} righe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quante righe ha la scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{caption} colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quante colonne ha la scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carattere {caption}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la grandezza del carattere stampato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa la scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa la correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuova scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiude la finestra della scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anteprima della scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salva la scheda in PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa la scheda su una stampante a scelta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anteprima della correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salva la correzione in PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa la correzione su una stampante a scelta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codice della scheda da ricreare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi il codice e premi Ricrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ricrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rifà la scheda del codice scritto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>istruzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la consegna stampata sulla scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>casella %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dove si scrive il numero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::App</name>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::ArithmeticDrill</name>
    <message>
        <source>Scegli il tipo di esercizio        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova la somma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova un addendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova il resto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova un numero </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::CommandLine</name>
    <message>
        <source>Esercizi con i numeri entro il 20 per la prima classe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lingua del programma: it, de, fr o sl (per questa volta).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piattaforma grafica di Qt (xcb, wayland, offscreen, eglfs...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori ad alto contrasto: ogni testo nero o bianco, quello che si legge meglio sul suo sfondo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo lavagna interattiva (LIM): tasti sullo schermo, colori per l&apos;aula.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::ComparisonScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::Compose20Screen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::DiaryTeacher</name>
    <message>
        <source>Classe di oggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare la classe di oggi nel file
%1

La scelta vale solo fino alla chiusura del programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi un nome: non può restare vuoto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: un alunno ha al massimo %1 lettere, una classe %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;è già una classe con questo nome: scegline un altro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questa figura è già di un altro alunno della classe: scegline un&apos;altra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non trovo più questo alunno o questa classe nel diario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il diario della classe non è aperto: non posso cambiare nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a scrivere nel diario della classe (il disco è pieno?): non ho cambiato nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sbagliato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da imparare ancora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conosciuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non ancora incontrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il server della scuola non risponde: non ho cambiato nulla. Riprova tra qualche minuto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseScreen</name>
    <message>
        <source>sta facendo gli esercizi; il suo disegno: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>giusto!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sbagliato, riprova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera conteggio        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni           </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni         </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseVoice</name>
    <message>
        <source>Ascolta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascolta la domanda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormAvvio</name>
    <message>
        <source>Avvio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apre il menù degli esercizi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormChiSei</name>
    <message>
        <source>Chi sei?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi sei? Tocca il tuo disegno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;insegnante non ha ancora scelto la classe di oggi.
Puoi fare gli esercizi come ospite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La classe di oggi non ha ancora alunni.
Puoi fare gli esercizi come ospite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il disegno: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ospite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fa gli esercizi senza scriverli nel diario della classe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormClasse</name>
    <message>
        <source>Classi e alunni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le classi e i loro alunni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scegli la classe di cui vedere gli alunni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome della nuova classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome della nuova classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crea la nuova classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classe di oggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classe di oggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i suoi alunni trovano la loro figura all&apos;inizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alunni della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alunni della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scegli un alunno per cambiarne il nome o la figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome dell&apos;alunno (senza cognome)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome dell&apos;alunno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>al massimo %1 lettere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sua figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo alunno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cambia il nome dell&apos;alunno scelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cambia la figura dell&apos;alunno scelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>togli dalla classe l&apos;alunno scelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aggiungi il nuovo alunno alla classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuovo alunno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiudi classi e alunni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figura %1, è già di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figura %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prima crea una classe, poi aggiungi i suoi alunni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli per %1 una delle figure libere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli una delle figure libere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi togliere %1 dalla classe %2?
Si cancellano anche tutte le sue risposte nel diario, e non si possono riavere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormDiario</name>
    <message>
        <source>Diario della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un alunno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I fatti della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classe mostrata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alunno mostrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esercizi della classe, un alunno per riga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le frecce passano da una casella all&apos;altra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esercizi fatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fatti da ripassare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addizioni fino a 10 + 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sottrazioni fino a 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabella delle addizioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le frecce passano da un fatto all&apos;altro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabella delle sottrazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mostra i numeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa la pagina del diario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salva la pagina del diario in un PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>salva le risposte in un file CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>che cosa cancellare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancella dal diario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiudi il diario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun alunno in questa classe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esercizi fatti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 alunni. Il colore di un fatto dice come sta la maggior parte della classe; con i numeri, quanti alunni su cento lo conoscono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 alunni)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;alunno %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tutto (fine dell&apos;anno)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classe %1: gli esercizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, classe %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esercizi fatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classe %1: i fatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellare %1 dalla classe %2, con tutte le sue risposte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellare la classe %1, i suoi %2 alunni e tutte le loro risposte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine dell&apos;anno: cancellare tutte le classi (%1), tutti i loro alunni e tutte le risposte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non si potrà tornare indietro.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormInsegnante</name>
    <message>
        <source>diario della classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registra le risposte di ogni alunno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registra le risposte di ogni alunno. Quando è acceso, questa finestra chiede il PIN dell&apos;insegnante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classi e alunni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare le scelte nel file
%1

Le scelte valgono solo fino alla chiusura del programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare nel file
%1
la scelta del diario della classe: il diario resta com&apos;era.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lingua del programma, dal prossimo avvio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il programma parlerà la nuova lingua dal prossimo avvio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante per la classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeri fino a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addizioni e sottrazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>senza passaggio della decina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con passaggio della decina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tutte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti gli errori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una domanda sbagliata torna dopo altre tre, finché non ha la risposta giusta al primo tentativo. Uscendo dall&apos;esercizio si ricomincia da capo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esercizi nel menù (quelli senza spunta non si vedono):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;esercizio si vede nel menù</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormMenu</name>
    <message>
        <source>cambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>torna alla scelta di chi fa gli esercizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare le spunte del menù nel file
%1

Le spunte valgono solo fino alla chiusura del programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attende la pressione del bottone per proseguire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prosegue automaticamente  negli esercizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le scelte dell&apos;insegnante sono fissate per tutti su questo computer
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apre l&apos;esercizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fino a 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colori ad alto contrasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavagna interattiva (LIM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leggi le domande ad alta voce</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormPin</name>
    <message>
        <source>chiude la finestra senza aprire le scelte dell&apos;insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN dell&apos;insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il PIN dell&apos;insegnante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare i PIN sbagliati nel file
%1

Chiudendo il programma si perde il conto dei tentativi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN sbagliato: ancora %1 tentativi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.
Si potrà riprovare alle %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli un PIN dell&apos;insegnante, da 4 a 8 cifre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il PIN protegge il diario della classe: senza PIN il diario resta spento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il diario della classe è acceso ma non ha più un PIN: scegline uno nuovo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il PIN è fatto di cifre soltanto, da 4 a 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi di nuovo lo stesso PIN, per conferma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare il PIN nel file
%1

Senza PIN il diario della classe resta chiuso.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::FormStampa</name>
    <message>
        <source>Stampa scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scorri in alto e in basso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scorri a destra e a sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Righe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricrea dal codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::Menu</name>
    <message>
        <source>          lunghi e unità              dal numero al disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in lettere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dal numero all&apos;abaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in lettere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi il numero in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi il numero in lettere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da  u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decine e unità: scrivi il numero in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;  &lt;  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maggiore, minore o uguale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ordina i numeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova il numero in mezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova il numero  successivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trova il numero  precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni con barre numeriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sottrazioni con barre numeriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni e sottrazioni con barre numeriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea graduata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea graduata non da 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>componi il  20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>componi il  10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni: entrambe gli addendi entro il 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni: primo addendo = 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni: primo addendo    = &gt; 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addizioni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    &lt;= 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    =&gt;10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sottrazioni </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::MessageBox</name>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::NeighbourScreen</name>
    <message>
        <source>Scrivi il numero in mezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero seguente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::OnScreenKeys</name>
    <message>
        <source>cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spazio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::OrderingScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli quanti numeri da ordinare        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di ordinamento        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal minore al maggiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal maggiore al minore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ordina dal minore al maggiore: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ordina dal maggiore al minore: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PictureBuildScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>togli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hai formato: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PictureScreen</name>
    <message>
        <source>Stampa una scheda        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disegna tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivi il numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metti le palline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abaco: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghi e unità: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PictureSheetWindow</name>
    <message>
        <source>Scheda da stampare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegna nel riquadro le decine e le unità e scrivi il numero in cifra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metti le palline sull&apos;abaco e scrivi il numero in cifra
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero in parola e in cifre
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PictureWords</name>
    <message>
        <source>pallina rossa delle decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pallina blu delle unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abaco: nelle decine %1, nelle unità %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna pallina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una pallina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 palline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lunghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun quadratino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un quadratino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quadratini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lungo rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadratino blu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disegno: %1 e %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PreviewWindow</name>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina successiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina intera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::PrintAndTell</name>
    <message>
        <source>non è stato stampato nulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La stampante non risponde: %1.
Non si è perso niente: controlla che la stampante sia accesa e collegata, poi riprova.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::QtDialogs</name>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::QtPrinter</name>
    <message>
        <source>non si può aprire la finestra di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non si può mostrare l&apos;anteprima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa su</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::QuestionDialog</name>
    <message>
        <source>risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::SaveFileDialog</name>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::SheetOutput</name>
    <message>
        <source>Non ho salvato il file
%1

La stampa di prima non è ancora finita: riprova tra poco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un carattere di controllo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uno spazio invisibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un accento da solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:
copialo come è stampato in fondo alla scheda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 non c&apos;è nei codici delle schede
(non usano 0, O, 1, I e L).
Controlla il codice in fondo alla scheda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questo codice non è giusto: forse un carattere è sbagliato
o due sono scambiati.
Controlla il codice in fondo alla scheda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codice della scheda: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questo è il codice di una scheda con i disegni:
ricreala dalla sua finestra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questo è il codice di un&apos;altra scheda:
ricreala dalla sua finestra.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::SheetWords</name>
    <message>
        <source>COMPONI IL %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESEGUI LE ADDIZIONI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESEGUI LE SOTTRAZIONI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRIVI I NUMERI IN CIFRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERISCI I SIMBOLI   &gt;  &lt;  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO SUCCESSIVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO IN MEZZO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO PRECEDENTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORREZIONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gennaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>febbraio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aprile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>giugno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ottobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dicembre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::SummaryWindow</name>
    <message>
        <source>Riepilogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riepilogo - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giuste: %1     Sbagliate: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposta data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposte date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(vuoto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e altre %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposta giusta: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... e un&apos;altra domanda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... e altre %1 domande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancora nessuna risposta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna risposta sbagliata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>domande sbagliate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stampa il riepilogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiudi il riepilogo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::TeacherGate</name>
    <message>
        <source>chiude la domanda senza aprire le scelte dell&apos;insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tre risposte sbagliate: la domanda per l&apos;insegnante resta chiusa per un minuto.
Si potrà rispondere di nuovo alle %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insegnante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: quanto fa %1 × %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è giusto: un ultimo tentativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è giusto: ancora %1 tentativi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::WrittenNumberScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberBarsScreen</name>
    <message>
        <source>barra gialla: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barra verde: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barra rossa: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da trovare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barre: %1 + %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberLineScreen</name>
    <message>
        <source>linea graduata da %1: tacca del %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sulla tacca %1 il %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea graduata di %1 tacche, contate da sinistra; numeri scritti: %2. La tacca rossa è la tacca %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmora::representation</name>
    <message>
        <source>Forma il numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click sinistro per inserire le palline, click destro per toglierle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocca sotto le aste per inserire le palline, &quot;togli&quot; per toglierle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero  in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
