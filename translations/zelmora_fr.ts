<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it">
<context>
    <name>PupilPictures</name>
    <message>
        <source>gatto</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>cane</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>pesce</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>farfalla</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>chiocciola</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>coniglio</source>
        <translation>lapin</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>éléphant</translation>
    </message>
    <message>
        <source>giraffa</source>
        <translation>girafe</translation>
    </message>
    <message>
        <source>pinguino</source>
        <translation>pingouin</translation>
    </message>
    <message>
        <source>maialino</source>
        <translation>petit cochon</translation>
    </message>
    <message>
        <source>mela</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>pera</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>sole</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>luna</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>stella</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>nuvola</source>
        <translation>nuage</translation>
    </message>
    <message>
        <source>albero</source>
        <translation>arbre</translation>
    </message>
    <message>
        <source>fiore</source>
        <translation>fleur</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>barca</source>
        <translation>bateau</translation>
    </message>
    <message>
        <source>palla</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>aquilone</source>
        <translation>cerf-volant</translation>
    </message>
    <message>
        <source>ombrello</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>chiave</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>trenino</source>
        <translation>petit train</translation>
    </message>
    <message>
        <source>razzo</source>
        <translation>fusée</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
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
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Options de la tâche</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Options de la tâche</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Pages ou intervalles séparés par des virgules ; un intervalle est formé de deux nombres séparés par un trait d&apos;union. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure côté long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure côté court</translation>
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
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>quanto</source>
        <translation>combien</translation>
    </message>
    <message>
        <source>%1 fa %2?</source>
        <translation>%1 égale %2 ?</translation>
    </message>
    <message>
        <source>%1 fa %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>quanto manca a %1 partendo da %2?</source>
        <translation>combien manque-t-il de %2 à %1 ?</translation>
    </message>
    <message>
        <source>da %1 a %2 mancano %3</source>
        <translation>de %1 à %2, il manque %3</translation>
    </message>
    <message>
        <source>da %1 a %2 manca uno</source>
        <translation>de %1 à %2, il manque un</translation>
    </message>
    <message>
        <source>%1 è maggiore, minore o uguale a %2?</source>
        <translation>%1 est plus grand, plus petit ou égal à %2 ?</translation>
    </message>
    <message>
        <source>%1 è maggiore di %2</source>
        <translation>%1 est plus grand que %2</translation>
    </message>
    <message>
        <source>%1 è minore di %2</source>
        <translation>%1 est plus petit que %2</translation>
    </message>
    <message>
        <source>%1 è uguale a %2</source>
        <translation>%1 est égal à %2</translation>
    </message>
    <message>
        <source>qual è il numero che sta tra %1 e %2?</source>
        <extracomment>Italian gives these numbers their article (&quot;il dodici&quot;, &quot;l&apos;otto&quot;, &quot;del dodici&quot;); other languages get the plain word.</extracomment>
        <translation>quel nombre est entre %1 et %2 ?</translation>
    </message>
    <message>
        <source>tra %1 e %2 c&apos;è %3</source>
        <translation>entre %1 et %2, il y a %3</translation>
    </message>
    <message>
        <source>qual è il numero che viene dopo %1?</source>
        <translation>quel nombre vient après %1 ?</translation>
    </message>
    <message>
        <source>dopo %1 viene %2</source>
        <translation>après %1 vient %2</translation>
    </message>
    <message>
        <source>qual è il numero che viene prima %1?</source>
        <translation>quel nombre vient avant %1 ?</translation>
    </message>
    <message>
        <source>prima %1 viene %2</source>
        <translation>avant %1 vient %2</translation>
    </message>
    <message>
        <source>dal più piccolo al più grande</source>
        <translation>du plus petit au plus grand</translation>
    </message>
    <message>
        <source>dal più grande al più piccolo</source>
        <translation>du plus grand au plus petit</translation>
    </message>
    <message>
        <source>metti in ordine i numeri %1: %2</source>
        <extracomment>%1 is the order (&quot;dal più piccolo al più grande&quot;), %2 the numbers.</extracomment>
        <translation>range les nombres %1 : %2</translation>
    </message>
    <message>
        <source>i numeri in ordine %1: %2</source>
        <translation>les nombres rangés %1 : %2</translation>
    </message>
    <message>
        <source>quale numero va sulla tacca rossa?</source>
        <translation>quel nombre va sur le trait rouge ?</translation>
    </message>
    <message>
        <source>sulla tacca rossa va %1</source>
        <translation>sur le trait rouge va %1</translation>
    </message>
    <message>
        <source>scrivi in lettere</source>
        <translation>écris en lettres</translation>
    </message>
    <message>
        <source>scrivi in cifre</source>
        <translation>écris en chiffres</translation>
    </message>
    <message>
        <source>scrivi le decine e le unità</source>
        <translation>écris les dizaines et les unités</translation>
    </message>
    <message>
        <source>forma il numero</source>
        <translation>forme le nombre</translation>
    </message>
    <message>
        <source>sull&apos;abaco</source>
        <translation>sur le boulier</translation>
    </message>
    <message>
        <source>con i lunghi e le unità</source>
        <translation>avec les barres et les cubes</translation>
    </message>
    <message>
        <source>nel disegno</source>
        <translation>dans le dessin</translation>
    </message>
    <message>
        <source>%1 il numero che vedi %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 where the number is (&quot;nel disegno&quot;).</extracomment>
        <translation>%1 le nombre que tu vois %2</translation>
    </message>
    <message>
        <source>forma il numero %1 %2</source>
        <extracomment>%1 is the number, %2 what it is built with (&quot;sull&apos;abaco&quot;).</extracomment>
        <translation>forme le nombre %1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what to do (&quot;scrivi in cifre&quot;), %2 the number.
----------
%1 is the number, %2 its answer (&quot;una decina e sette unità&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>in cifre %1</source>
        <extracomment>%1 is the digits one by one: &quot;uno, sette&quot;.</extracomment>
        <translation>en chiffres %1</translation>
    </message>
    <message>
        <source>bravo!</source>
        <translation>bravo !</translation>
    </message>
    <message>
        <source>riprova</source>
        <translation>essaie encore</translation>
    </message>
</context>
<context>
    <name>zelmora</name>
    <message>
        <source>Il file del diario della classe non è un diario di Zelmora.</source>
        <translation>Le fichier du journal de classe n&apos;est pas un journal de Zelmora.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è rovinato.</source>
        <translation>Le fichier du journal de classe est abîmé.</translation>
    </message>
    <message>
        <source>Il file del diario della classe è stato scritto da una versione più nuova di Zelmora.</source>
        <translation>Le fichier du journal de classe a été écrit par une version plus récente de Zelmora.</translation>
    </message>
    <message>
        <source>Non riesco ad aprire il file del diario della classe.</source>
        <translation>Je n&apos;arrive pas à ouvrir le fichier du journal de classe.</translation>
    </message>
    <message>
        <source>Diario della classe</source>
        <translation>Journal de classe</translation>
    </message>
    <message>
        <source>

Le risposte degli alunni non vengono registrate.</source>
        <translation>

Les réponses des élèves ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>
L&apos;ho messo da parte, senza toccarlo:
%1

Le risposte degli alunni non vengono registrate. Vuoi iniziare un diario nuovo, vuoto?</source>
        <translation>
Je l&apos;ai mis de côté, sans le modifier :
%1

Les réponses des élèves ne sont pas enregistrées. Veux-tu commencer un nouveau journal, vide ?</translation>
    </message>
    <message>
        <source>Non riesco a creare il diario nuovo
%1

Le risposte degli alunni non vengono registrate.</source>
        <translation>Je n&apos;arrive pas à créer le nouveau journal
%1

Les réponses des élèves ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Non sono riuscito a scrivere alcune risposte nel diario
%1
(il disco potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.</source>
        <translation>Je n&apos;ai pas réussi à écrire certaines réponses dans le journal
%1
(le disque est peut-être plein). Les élèves ont quand même pu s&apos;exercer.</translation>
    </message>
    <message>
        <source>%1 giorni, %2 domande, %3% giuste al primo tentativo, l&apos;ultima volta il %4</source>
        <translation>%1 jours, %2 questions, %3 % justes du premier coup, la dernière fois le %4</translation>
    </message>
    <message>
        <source>ultimo giorno</source>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1, %2: mai fatto</source>
        <translation>%1, %2 : jamais fait</translation>
    </message>
    <message>
        <source>%1: l&apos;ultima volta il %2</source>
        <translation>%1 : la dernière fois le %2</translation>
    </message>
    <message>
        <source>%1: non ha ancora fatto esercizi</source>
        <translation>%1 : n&apos;a pas encore fait d&apos;exercices</translation>
    </message>
    <message>
        <source>, da ripassare</source>
        <translation>, à revoir</translation>
    </message>
    <message>
        <source>%1: lo conoscono %2 alunni, lo imparano ancora %3, lo hanno sbagliato %4, non l&apos;hanno incontrato %5</source>
        <translation>%1 : %2 élèves le savent, %3 l&apos;apprennent encore, %4 se sont trompés, %5 ne l&apos;ont pas encore rencontré</translation>
    </message>
    <message>
        <source>; da ripassare per %1</source>
        <translation> ; à revoir pour %1</translation>
    </message>
    <message>
        <source>cerchio: qualcuno deve ripassarlo</source>
        <translation>cercle : quelqu&apos;un doit le revoir</translation>
    </message>
    <message>
        <source>cerchio: da ripassare</source>
        <translation>cercle : à revoir</translation>
    </message>
    <message>
        <source>mai fatto</source>
        <translation>jamais fait</translation>
    </message>
    <message>
        <source>meno di %1 domande</source>
        <translation>moins de %1 questions</translation>
    </message>
    <message>
        <source>meno del %1% giuste al primo tentativo</source>
        <translation>moins de %1 % justes du premier coup</translation>
    </message>
    <message>
        <source>dal %1 al %2%</source>
        <translation>de %1 à %2 %</translation>
    </message>
    <message>
        <source>%1% o più</source>
        <translation>%1 % ou plus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Nessun esercizio ancora.</source>
        <translation>Pas encore d&apos;exercice.</translation>
    </message>
    <message>
        <source>Nessun fatto da ripassare.</source>
        <translation>Rien à revoir.</translation>
    </message>
    <message>
        <source>

Gli alunni possono esercitarsi: le loro risposte restano su questo computer e partiranno quando il server le accetterà.</source>
        <translation>

Les élèves peuvent s&apos;exercer : leurs réponses restent sur cet ordinateur et partiront dès que le serveur les acceptera.</translation>
    </message>
    <message>
        <source>Su questo computer manca il collegamento di Zelmora a PostgreSQL (il pacchetto libqt6sql6-psql): chiedi al tecnico di installarlo.</source>
        <translation>Sur cet ordinateur, il manque la liaison de Zelmora avec PostgreSQL (le paquet libqt6sql6-psql) : demande au technicien de l&apos;installer.</translation>
    </message>
    <message>
        <source>Il servizio «%1» del server della scuola non è descritto su questo computer (pg_service.conf): chiedi al tecnico.</source>
        <translation>Le service « %1 » du serveur de l&apos;école n&apos;est pas décrit sur cet ordinateur (pg_service.conf) : demande au technicien.</translation>
    </message>
    <message>
        <source>Il server della scuola non fa entrare questo computer (nome utente o password sbagliati, o computer non autorizzato): chiedi al tecnico.</source>
        <translation>Le serveur de l&apos;école refuse cet ordinateur (nom d&apos;utilisateur ou mot de passe erroné, ou ordinateur non autorisé) : demande au technicien.</translation>
    </message>
    <message>
        <source>Il server della scuola non offre il collegamento protetto (TLS) che questo computer richiede: chiedi al tecnico.</source>
        <translation>Le serveur de l&apos;école n&apos;offre pas la connexion protégée (TLS) que cet ordinateur exige : demande au technicien.</translation>
    </message>
    <message>
        <source>Il server della scuola non permette a Zelmora di preparare il diario (permessi del database): chiedi al tecnico.</source>
        <translation>Le serveur de l&apos;école ne permet pas à Zelmora de préparer le journal (droits de la base de données) : demande au technicien.</translation>
    </message>
    <message>
        <source>Il diario sul server della scuola è di una versione più nuova di Zelmora: finché Zelmora non sarà aggiornato su questo computer, qui non registro nessuna risposta. Gli alunni possono esercitarsi lo stesso.</source>
        <translation>Le journal du serveur de l&apos;école vient d&apos;une version plus récente de Zelmora : tant que Zelmora n&apos;est pas mis à jour sur cet ordinateur, je n&apos;enregistre ici aucune réponse. Les élèves peuvent quand même s&apos;exercer.</translation>
    </message>
    <message>
        <source>Risposte in attesa di partire: %1.</source>
        <translation>Réponses en attente d&apos;envoi : %1.</translation>
    </message>
    <message>
        <source>Server della scuola: collegato.</source>
        <translation>Serveur de l&apos;école : connecté.</translation>
    </message>
    <message>
        <source>Server della scuola: mai raggiunto da questo computer.</source>
        <translation>Serveur de l&apos;école : jamais atteint depuis cet ordinateur.</translation>
    </message>
    <message>
        <source>Server della scuola: non risponde; ultimo contatto il %1 alle %2.</source>
        <translation>Serveur de l&apos;école : ne répond pas ; dernier contact le %1 à %2.</translation>
    </message>
</context>
<context>
    <name>zelmora::AccessibleNames</name>
    <message>
        <source>numeri fino a {caption}</source>
        <translation>nombres jusqu&apos;à {caption}</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>chiude il programma</source>
        <translation>ferme le programme</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>tige des dizaines</translation>
    </message>
    <message>
        <source>le palline rosse contano le decine</source>
        <translation>les boules rouges comptent les dizaines</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>tige des unités</translation>
    </message>
    <message>
        <source>le palline blu contano le unità</source>
        <translation>les boules bleues comptent les unités</translation>
    </message>
    <message>
        <source>numero %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>risponde con questo numero</source>
        <translation>répond avec ce nombre</translation>
    </message>
    <message>
        <source>la domanda</source>
        <translation>la question</translation>
    </message>
    <message>
        <source>risposta</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>scrivi la risposta e premi Invio</source>
        <translation>écris la réponse et appuie sur Entrée</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>passa all&apos;esercizio seguente</source>
        <translation>passe à l&apos;exercice suivant</translation>
    </message>
    <message>
        <source>ascolta la domanda</source>
        <translation>écouter la question</translation>
    </message>
    <message>
        <source>legge la domanda ad alta voce</source>
        <translation>lit la question à haute voix</translation>
    </message>
    <message>
        <source>faccina contenta</source>
        <translation>visage content</translation>
    </message>
    <message>
        <source>compare quando la risposta è giusta</source>
        <translation>apparaît quand la réponse est juste</translation>
    </message>
    <message>
        <source>faccina triste</source>
        <translation>visage triste</translation>
    </message>
    <message>
        <source>compare quando la risposta è sbagliata</source>
        <translation>apparaît quand la réponse est fausse</translation>
    </message>
    <message>
        <source>risposte esatte</source>
        <translation>bonnes réponses</translation>
    </message>
    <message>
        <source>risposte sbagliate</source>
        <translation>mauvaises réponses</translation>
    </message>
    <message>
        <source>aiuto</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>mette un quadratino sotto ogni unità delle barre; costa una risposta esatta</source>
        <translation>met un petit carré sous chaque unité des barres ; coûte une bonne réponse</translation>
    </message>
    <message>
        <source>quadratino giallo</source>
        <translation>petit carré jaune</translation>
    </message>
    <message>
        <source>quadratino verde</source>
        <translation>petit carré vert</translation>
    </message>
    <message>
        <source>quadratino rosso</source>
        <translation>petit carré rouge</translation>
    </message>
    <message>
        <source>l&apos;operazione risolta</source>
        <translation>l&apos;opération résolue</translation>
    </message>
    <message>
        <source>tasto %1</source>
        <translation>touche %1</translation>
    </message>
    <message>
        <source>scrive la cifra nella risposta</source>
        <translation>écrit le chiffre dans la réponse</translation>
    </message>
    <message>
        <source>lettera {caption}</source>
        <translation>lettre {caption}</translation>
    </message>
    <message>
        <source>scrive la lettera nella risposta</source>
        <translation>écrit la lettre dans la réponse</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>scrive uno spazio nella risposta</source>
        <translation>écrit un espace dans la réponse</translation>
    </message>
    <message>
        <source>cancella</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>cancella l&apos;ultima cifra o lettera della risposta</source>
        <translation>efface le dernier chiffre ou la dernière lettre de la réponse</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>vérifie la réponse</translation>
    </message>
    <message>
        <source>maggiore</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>il numero a sinistra è maggiore di quello a destra</source>
        <translation>le nombre de gauche est plus grand que celui de droite</translation>
    </message>
    <message>
        <source>minore</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>il numero a sinistra è minore di quello a destra</source>
        <translation>le nombre de gauche est plus petit que celui de droite</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>i due numeri sono uguali</source>
        <translation>les deux nombres sont égaux</translation>
    </message>
    <message>
        <source>il numero a sinistra</source>
        <translation>le nombre de gauche</translation>
    </message>
    <message>
        <source>il numero a destra</source>
        <translation>le nombre de droite</translation>
    </message>
    <message>
        <source>numero {caption}</source>
        <translation>nombre {caption}</translation>
    </message>
    <message>
        <source>lo mette nel primo posto libero della colonna ordinata</source>
        <translation>le met à la première place libre de la colonne rangée</translation>
    </message>
    <message>
        <source>un numero già messo in ordine</source>
        <translation>un nombre déjà rangé</translation>
    </message>
    <message>
        <source>ricomincia</source>
        <translation>recommencer</translation>
    </message>
    <message>
        <source>rimette i numeri al loro posto</source>
        <translation>remet les nombres à leur place</translation>
    </message>
    <message>
        <source>{caption} numeri</source>
        <translation>{caption} nombres</translation>
    </message>
    <message>
        <source>quanti numeri ordinare</source>
        <translation>combien de nombres ranger</translation>
    </message>
    <message>
        <source>scegli quanti numeri vuoi ordinare</source>
        <translation>choisis combien de nombres tu veux ranger</translation>
    </message>
    <message>
        <source>toglie tutto il disegno</source>
        <translation>efface tout le dessin</translation>
    </message>
    <message>
        <source>toglie tutte le palline dall&apos;abaco</source>
        <translation>enlève toutes les boules du boulier</translation>
    </message>
    <message>
        <source>conferma</source>
        <translation>valider</translation>
    </message>
    <message>
        <source>controlla il numero che hai formato</source>
        <translation>vérifie le nombre que tu as formé</translation>
    </message>
    <message>
        <source>aggiungi un&apos;unità</source>
        <translation>ajoute une unité</translation>
    </message>
    <message>
        <source>mette un quadratino blu</source>
        <translation>met un petit cube bleu</translation>
    </message>
    <message>
        <source>aggiungi una decina</source>
        <translation>ajoute une dizaine</translation>
    </message>
    <message>
        <source>mette un lungo rosso</source>
        <translation>met une barre rouge</translation>
    </message>
    <message>
        <source>metti una pallina nelle decine</source>
        <translation>mets une boule dans les dizaines</translation>
    </message>
    <message>
        <source>freccia su mette una pallina, freccia giù la toglie</source>
        <translation>flèche en haut met une boule, flèche en bas l&apos;enlève</translation>
    </message>
    <message>
        <source>metti una pallina nelle unità</source>
        <translation>mets une boule dans les unités</translation>
    </message>
    <message>
        <source>togli una pallina dalle decine</source>
        <translation>enlève une boule des dizaines</translation>
    </message>
    <message>
        <source>togli una pallina dalle unità</source>
        <translation>enlève une boule des unités</translation>
    </message>
    <message>
        <source>il numero da formare</source>
        <translation>le nombre à former</translation>
    </message>
    <message>
        <source>scheda</source>
        <translation>feuille</translation>
    </message>
    <message>
        <source>il testo della scheda da stampare</source>
        <translation>le texte de la feuille à imprimer</translation>
    </message>
    <message>
        <source>correzione</source>
        <translation>corrigé</translation>
    </message>
    <message>
        <source>il testo della correzione</source>
        <translation>le texte du corrigé</translation>
    </message>
    <message>
        <source>{caption} righe</source>
        <translation>{caption} lignes</translation>
    </message>
    <message>
        <source>quante righe ha la scheda</source>
        <translation>combien de lignes a la feuille</translation>
    </message>
    <message>
        <source>{caption} colonne</source>
        <translation>{caption} colonnes</translation>
    </message>
    <message>
        <source>quante colonne ha la scheda</source>
        <translation>combien de colonnes a la feuille</translation>
    </message>
    <message>
        <source>carattere {caption}</source>
        <translation>caractères {caption}</translation>
    </message>
    <message>
        <source>la grandezza del carattere stampato</source>
        <translation>la taille des caractères imprimés</translation>
    </message>
    <message>
        <source>stampa la scheda</source>
        <translation>imprime la feuille</translation>
    </message>
    <message>
        <source>stampa la correzione</source>
        <translation>imprime le corrigé</translation>
    </message>
    <message>
        <source>nuova scheda</source>
        <translation>nouvelle feuille</translation>
    </message>
    <message>
        <source>esci</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>chiude la finestra della scheda</source>
        <translation>ferme la fenêtre de la feuille</translation>
    </message>
    <message>
        <source>anteprima della scheda</source>
        <translation>aperçu de la feuille</translation>
    </message>
    <message>
        <source>salva la scheda in PDF</source>
        <translation>enregistre la feuille en PDF</translation>
    </message>
    <message>
        <source>stampa la scheda su una stampante a scelta</source>
        <translation>imprime la feuille sur une imprimante au choix</translation>
    </message>
    <message>
        <source>anteprima della correzione</source>
        <translation>aperçu du corrigé</translation>
    </message>
    <message>
        <source>salva la correzione in PDF</source>
        <translation>enregistre le corrigé en PDF</translation>
    </message>
    <message>
        <source>stampa la correzione su una stampante a scelta</source>
        <translation>imprime le corrigé sur une imprimante au choix</translation>
    </message>
    <message>
        <source>codice della scheda da ricreare</source>
        <translation>code de la feuille à refaire</translation>
    </message>
    <message>
        <source>scrivi il codice e premi Ricrea</source>
        <translation>écris le code et appuie sur Refaire</translation>
    </message>
    <message>
        <source>ricrea</source>
        <translation>refaire</translation>
    </message>
    <message>
        <source>rifà la scheda del codice scritto</source>
        <translation>refait la feuille du code écrit</translation>
    </message>
    <message>
        <source>istruzione</source>
        <translation>consigne</translation>
    </message>
    <message>
        <source>la consegna stampata sulla scheda</source>
        <translation>la consigne imprimée sur la fiche</translation>
    </message>
    <message>
        <source>casella %2</source>
        <translation>case %2</translation>
    </message>
    <message>
        <source>dove si scrive il numero</source>
        <translation>là où on écrit le nombre</translation>
    </message>
</context>
<context>
    <name>zelmora::App</name>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Utiliser les nombres jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>mail: </source>
        <translation>courriel : </translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation>Veux-tu quitter le programme ?</translation>
    </message>
</context>
<context>
    <name>zelmora::ArithmeticDrill</name>
    <message>
        <source>Scegli il tipo di esercizio        </source>
        <translation>Choisis le type d&apos;exercice        </translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
    <message>
        <source>trova la somma</source>
        <translation>trouve la somme</translation>
    </message>
    <message>
        <source>trova un addendo</source>
        <translation>trouve un terme de l&apos;addition</translation>
    </message>
    <message>
        <source>misti</source>
        <translation>mélangés</translation>
    </message>
    <message>
        <source>trova il resto</source>
        <translation>trouve la différence</translation>
    </message>
    <message>
        <source>trova un numero </source>
        <translation>trouve un nombre </translation>
    </message>
</context>
<context>
    <name>zelmora::CommandLine</name>
    <message>
        <source>Esercizi con i numeri entro il 20 per la prima classe.</source>
        <translation>Exercices avec les nombres jusqu&apos;à 20 pour la première année.</translation>
    </message>
    <message>
        <source>Lingua del programma: it, de, fr o sl (per questa volta).</source>
        <translation>Langue du programme : it, de, fr ou sl (pour cette fois).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Piattaforma grafica di Qt (xcb, wayland, offscreen, eglfs...).</source>
        <translation>Plateforme graphique de Qt (xcb, wayland, offscreen, eglfs...).</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Colori ad alto contrasto: ogni testo nero o bianco, quello che si legge meglio sul suo sfondo.</source>
        <translation>Couleurs à fort contraste : chaque texte en noir ou en blanc, selon ce qui se lit le mieux sur son fond.</translation>
    </message>
    <message>
        <source>Modo lavagna interattiva (LIM): tasti sullo schermo, colori per l&apos;aula.</source>
        <translation>Mode tableau interactif (TBI) : touches à l&apos;écran, couleurs pour la classe.</translation>
    </message>
</context>
<context>
    <name>zelmora::ComparisonScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
</context>
<context>
    <name>zelmora::Compose20Screen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
</context>
<context>
    <name>zelmora::DiaryTeacher</name>
    <message>
        <source>Classe di oggi</source>
        <translation>Classe du jour</translation>
    </message>
    <message>
        <source>Non riesco a salvare la classe di oggi nel file
%1

La scelta vale solo fino alla chiusura del programma.</source>
        <translation>Je n&apos;arrive pas à enregistrer la classe du jour dans le fichier
%1

Le choix ne vaut que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Scrivi un nome: non può restare vuoto.</source>
        <translation>Écris un nom : il ne peut pas rester vide.</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: un alunno ha al massimo %1 lettere, una classe %2.</source>
        <translation>Le nom est trop long : un élève a au plus %1 lettres, une classe %2.</translation>
    </message>
    <message>
        <source>C&apos;è già una classe con questo nome: scegline un altro.</source>
        <translation>Il y a déjà une classe avec ce nom : choisis-en un autre.</translation>
    </message>
    <message>
        <source>Questa figura è già di un altro alunno della classe: scegline un&apos;altra.</source>
        <translation>Cette image est déjà à un autre élève de la classe : choisis-en une autre.</translation>
    </message>
    <message>
        <source>Non trovo più questo alunno o questa classe nel diario.</source>
        <translation>Je ne trouve plus cet élève ou cette classe dans le journal.</translation>
    </message>
    <message>
        <source>Il diario della classe non è aperto: non posso cambiare nulla.</source>
        <translation>Le journal de classe n&apos;est pas ouvert : je ne peux rien changer.</translation>
    </message>
    <message>
        <source>Non riesco a scrivere nel diario della classe (il disco è pieno?): non ho cambiato nulla.</source>
        <translation>Je n&apos;arrive pas à écrire dans le journal de classe (le disque est plein ?) : je n&apos;ai rien changé.</translation>
    </message>
    <message>
        <source>sbagliato</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>da imparare ancora</source>
        <translation>encore à apprendre</translation>
    </message>
    <message>
        <source>conosciuto</source>
        <translation>su</translation>
    </message>
    <message>
        <source>non ancora incontrato</source>
        <translation>pas encore rencontré</translation>
    </message>
    <message>
        <source>Il server della scuola non risponde: non ho cambiato nulla. Riprova tra qualche minuto.</source>
        <translation>Le serveur de l&apos;école ne répond pas : je n&apos;ai rien changé. Réessaie dans quelques minutes.</translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseScreen</name>
    <message>
        <source>sta facendo gli esercizi; il suo disegno: %1</source>
        <translation>fait les exercices ; son image : %1</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Errati</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>giusto!</source>
        <translation>c&apos;est juste !</translation>
    </message>
    <message>
        <source>sbagliato, riprova</source>
        <translation>faux, essaie encore</translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation>Tu veux revenir au menu ?</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Azzera conteggio        </source>
        <translation>Remettre les compteurs à zéro        </translation>
    </message>
    <message>
        <source>Informazioni          </source>
        <translation>Informations          </translation>
    </message>
    <message>
        <source>Informazioni           </source>
        <translation>Informations           </translation>
    </message>
    <message>
        <source>Informazioni         </source>
        <translation>Informations         </translation>
    </message>
</context>
<context>
    <name>zelmora::ExerciseVoice</name>
    <message>
        <source>Ascolta</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Ascolta la domanda</source>
        <translation>Écouter la question</translation>
    </message>
</context>
<context>
    <name>zelmora::FormAvvio</name>
    <message>
        <source>Avvio</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>apre il menù degli esercizi</source>
        <translation>ouvre le menu des exercices</translation>
    </message>
</context>
<context>
    <name>zelmora::FormChiSei</name>
    <message>
        <source>Chi sei?</source>
        <translation>Qui es-tu ?</translation>
    </message>
    <message>
        <source>Chi sei? Tocca il tuo disegno.</source>
        <translation>Qui es-tu ? Touche ton image.</translation>
    </message>
    <message>
        <source>L&apos;insegnante non ha ancora scelto la classe di oggi.
Puoi fare gli esercizi come ospite.</source>
        <translation>L&apos;enseignant n&apos;a pas encore choisi la classe du jour.
Tu peux faire les exercices comme invité.</translation>
    </message>
    <message>
        <source>La classe di oggi non ha ancora alunni.
Puoi fare gli esercizi come ospite.</source>
        <translation>La classe du jour n&apos;a pas encore d&apos;élèves.
Tu peux faire les exercices comme invité.</translation>
    </message>
    <message>
        <source>il disegno: %1</source>
        <translation>l&apos;image : %1</translation>
    </message>
    <message>
        <source>ospite</source>
        <translation>invité</translation>
    </message>
    <message>
        <source>fa gli esercizi senza scriverli nel diario della classe</source>
        <translation>fait les exercices sans les écrire dans le journal de classe</translation>
    </message>
</context>
<context>
    <name>zelmora::FormClasse</name>
    <message>
        <source>Classi e alunni</source>
        <translation>Classes et élèves</translation>
    </message>
    <message>
        <source>Le classi e i loro alunni</source>
        <translation>Les classes et leurs élèves</translation>
    </message>
    <message>
        <source>Classi</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>classi</source>
        <translation>classes</translation>
    </message>
    <message>
        <source>scegli la classe di cui vedere gli alunni</source>
        <translation>choisis la classe dont tu veux voir les élèves</translation>
    </message>
    <message>
        <source>Nome della nuova classe</source>
        <translation>Nom de la nouvelle classe</translation>
    </message>
    <message>
        <source>nome della nuova classe</source>
        <translation>nom de la nouvelle classe</translation>
    </message>
    <message>
        <source>Nuova classe</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>crea la nuova classe</source>
        <translation>crée la nouvelle classe</translation>
    </message>
    <message>
        <source>Classe di oggi</source>
        <translation>Classe du jour</translation>
    </message>
    <message>
        <source>classe di oggi</source>
        <translation>classe du jour</translation>
    </message>
    <message>
        <source>i suoi alunni trovano la loro figura all&apos;inizio</source>
        <translation>ses élèves trouvent leur image au début</translation>
    </message>
    <message>
        <source>Alunni della classe</source>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>alunni della classe</source>
        <translation>élèves de la classe</translation>
    </message>
    <message>
        <source>scegli un alunno per cambiarne il nome o la figura</source>
        <translation>choisis un élève pour changer son nom ou son image</translation>
    </message>
    <message>
        <source>Nome dell&apos;alunno (senza cognome)</source>
        <translation>Prénom de l&apos;élève</translation>
    </message>
    <message>
        <source>nome dell&apos;alunno</source>
        <translation>prénom de l&apos;élève</translation>
    </message>
    <message>
        <source>al massimo %1 lettere</source>
        <translation>%1 lettres au plus</translation>
    </message>
    <message>
        <source>La sua figura</source>
        <translation>Son image</translation>
    </message>
    <message>
        <source>Nuovo alunno</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>Cambia figura</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>cambia il nome dell&apos;alunno scelto</source>
        <translation>change le nom de l&apos;élève choisi</translation>
    </message>
    <message>
        <source>cambia la figura dell&apos;alunno scelto</source>
        <translation>change l&apos;image de l&apos;élève choisi</translation>
    </message>
    <message>
        <source>togli dalla classe l&apos;alunno scelto</source>
        <translation>retire l&apos;élève choisi de la classe</translation>
    </message>
    <message>
        <source>aggiungi il nuovo alunno alla classe</source>
        <translation>ajoute le nouvel élève à la classe</translation>
    </message>
    <message>
        <source>nuovo alunno</source>
        <translation>nouvel élève</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>chiudi classi e alunni</source>
        <translation>ferme classes et élèves</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>figura %1, è già di %2</source>
        <translation>image %1, déjà à %2</translation>
    </message>
    <message>
        <source>figura %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>Prima crea una classe, poi aggiungi i suoi alunni.</source>
        <translation>Crée d&apos;abord une classe, puis ajoute ses élèves.</translation>
    </message>
    <message>
        <source>Scegli per %1 una delle figure libere.</source>
        <translation>Choisis pour %1 une des images libres.</translation>
    </message>
    <message>
        <source>Scegli una delle figure libere.</source>
        <translation>Choisis une des images libres.</translation>
    </message>
    <message>
        <source>Vuoi togliere %1 dalla classe %2?
Si cancellano anche tutte le sue risposte nel diario, e non si possono riavere.</source>
        <translation>Veux-tu retirer %1 de la classe %2 ?
Toutes ses réponses dans le journal sont aussi effacées et ne peuvent pas être récupérées.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormDiario</name>
    <message>
        <source>Diario della classe</source>
        <translation>Journal de classe</translation>
    </message>
    <message>
        <source>La classe</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Un alunno</source>
        <translation>Un élève</translation>
    </message>
    <message>
        <source>I fatti della classe</source>
        <translation>Tous les calculs</translation>
    </message>
    <message>
        <source>classe mostrata</source>
        <translation>classe affichée</translation>
    </message>
    <message>
        <source>alunno mostrato</source>
        <translation>élève affiché</translation>
    </message>
    <message>
        <source>esercizi della classe, un alunno per riga</source>
        <translation>exercices de la classe, un élève par ligne</translation>
    </message>
    <message>
        <source>le frecce passano da una casella all&apos;altra</source>
        <translation>les flèches passent d&apos;une case à l&apos;autre</translation>
    </message>
    <message>
        <source>esercizi fatti</source>
        <translation>exercices faits</translation>
    </message>
    <message>
        <source>fatti da ripassare</source>
        <translation>calculs à revoir</translation>
    </message>
    <message>
        <source>Addizioni fino a 10 + 10</source>
        <translation>Additions jusqu&apos;à 10 + 10</translation>
    </message>
    <message>
        <source>Sottrazioni fino a 20</source>
        <translation>Soustractions jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>tabella delle addizioni</source>
        <translation>table des additions</translation>
    </message>
    <message>
        <source>le frecce passano da un fatto all&apos;altro</source>
        <translation>les flèches passent d&apos;un calcul à l&apos;autre</translation>
    </message>
    <message>
        <source>tabella delle sottrazioni</source>
        <translation>table des soustractions</translation>
    </message>
    <message>
        <source>mostra i numeri</source>
        <translation>montrer les nombres</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>stampa la pagina del diario</source>
        <translation>imprime la page du journal</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>salva la pagina del diario in un PDF</source>
        <translation>enregistre la page du journal en PDF</translation>
    </message>
    <message>
        <source>Salva CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>salva le risposte in un file CSV</source>
        <translation>enregistre les réponses dans un fichier CSV</translation>
    </message>
    <message>
        <source>che cosa cancellare</source>
        <translation>ce qu&apos;il faut effacer</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>cancella dal diario</source>
        <translation>efface du journal</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>chiudi il diario</source>
        <translation>ferme le journal</translation>
    </message>
    <message>
        <source>Nessun alunno in questa classe.</source>
        <translation>Aucun élève dans cette classe.</translation>
    </message>
    <message>
        <source>Esercizi fatti:</source>
        <translation>Exercices faits :</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>À revoir :</translation>
    </message>
    <message>
        <source>%1 alunni. Il colore di un fatto dice come sta la maggior parte della classe; con i numeri, quanti alunni su cento lo conoscono.</source>
        <translation>%1 élèves. La couleur d&apos;un calcul dit où en est la plus grande partie de la classe ; avec les nombres, combien d&apos;élèves sur cent le savent.</translation>
    </message>
    <message>
        <source>%1 (%2 alunni)</source>
        <translation>%1 (%2 élèves)</translation>
    </message>
    <message>
        <source>l&apos;alunno %1</source>
        <translation>l&apos;élève %1</translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation>la classe %1</translation>
    </message>
    <message>
        <source>tutto (fine dell&apos;anno)</source>
        <translation>tout (fin de l&apos;année)</translation>
    </message>
    <message>
        <source>Classe %1: gli esercizi</source>
        <translation>Classe %1 : les exercices</translation>
    </message>
    <message>
        <source>%1, classe %2</source>
        <translation>%1, classe %2</translation>
    </message>
    <message>
        <source>Esercizi fatti</source>
        <translation>Exercices faits</translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Classe %1: i fatti</source>
        <translation>Classe %1 : les calculs</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Je n&apos;arrive pas à enregistrer le fichier
%1

Le dossier n&apos;est pas accessible en écriture ou le disque est plein.
Choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Cancellare %1 dalla classe %2, con tutte le sue risposte?</source>
        <translation>Effacer %1 de la classe %2, avec toutes ses réponses ?</translation>
    </message>
    <message>
        <source>Cancellare la classe %1, i suoi %2 alunni e tutte le loro risposte?</source>
        <translation>Effacer la classe %1, ses %2 élèves et toutes leurs réponses ?</translation>
    </message>
    <message>
        <source>Fine dell&apos;anno: cancellare tutte le classi (%1), tutti i loro alunni e tutte le risposte?</source>
        <translation>Fin de l&apos;année : effacer toutes les classes (%1), tous leurs élèves et toutes les réponses ?</translation>
    </message>
    <message>
        <source>Non si potrà tornare indietro.</source>
        <translation>On ne pourra pas revenir en arrière.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormInsegnante</name>
    <message>
        <source>diario della classe</source>
        <translation>journal de classe</translation>
    </message>
    <message>
        <source>registra le risposte di ogni alunno</source>
        <translation>enregistre les réponses de chaque élève</translation>
    </message>
    <message>
        <source>Registra le risposte di ogni alunno. Quando è acceso, questa finestra chiede il PIN dell&apos;insegnante.</source>
        <translation>Enregistre les réponses de chaque élève. Quand il est activé, cette fenêtre demande le code PIN de l&apos;enseignant.</translation>
    </message>
    <message>
        <source>classi e alunni</source>
        <translation>classes et élèves</translation>
    </message>
    <message>
        <source>Non riesco a salvare le scelte nel file
%1

Le scelte valgono solo fino alla chiusura del programma.</source>
        <translation>Je n&apos;arrive pas à enregistrer les choix dans le fichier
%1

Les choix ne valent que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Non riesco a salvare nel file
%1
la scelta del diario della classe: il diario resta com&apos;era.</source>
        <translation>Je n&apos;arrive pas à enregistrer dans le fichier
%1
le choix du journal de classe : le journal reste comme avant.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>la lingua del programma, dal prossimo avvio</source>
        <translation>la langue du programme, dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Il programma parlerà la nuova lingua dal prossimo avvio.</source>
        <translation>Le programme parlera la nouvelle langue dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante</source>
        <translation>Choix de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Scelte dell&apos;insegnante per la classe</source>
        <translation>Choix de l&apos;enseignant pour la classe</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>Numeri fino a</source>
        <translation>Nombres jusqu&apos;à</translation>
    </message>
    <message>
        <source>Addizioni e sottrazioni</source>
        <translation>Additions et soustractions</translation>
    </message>
    <message>
        <source>senza passaggio della decina</source>
        <translation>sans passage de la dizaine</translation>
    </message>
    <message>
        <source>con passaggio della decina</source>
        <translation>avec passage de la dizaine</translation>
    </message>
    <message>
        <source>tutte</source>
        <translation>toutes</translation>
    </message>
    <message>
        <source>Ripeti gli errori</source>
        <translation>Répéter les erreurs</translation>
    </message>
    <message>
        <source>Una domanda sbagliata torna dopo altre tre, finché non ha la risposta giusta al primo tentativo. Uscendo dall&apos;esercizio si ricomincia da capo.</source>
        <translation>Une question ratée revient après trois autres, jusqu&apos;à ce qu&apos;elle soit juste du premier coup. En quittant l&apos;exercice, on recommence depuis le début.</translation>
    </message>
    <message>
        <source>Esercizi nel menù (quelli senza spunta non si vedono):</source>
        <translation>Exercices du menu (ceux sans coche ne s&apos;affichent pas) :</translation>
    </message>
    <message>
        <source>l&apos;esercizio si vede nel menù</source>
        <translation>l&apos;exercice s&apos;affiche dans le menu</translation>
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
        <translation>changer</translation>
    </message>
    <message>
        <source>torna alla scelta di chi fa gli esercizi</source>
        <translation>revient au choix de qui fait les exercices</translation>
    </message>
    <message>
        <source>Non riesco a salvare le spunte del menù nel file
%1

Le spunte valgono solo fino alla chiusura del programma.</source>
        <translation>Je n&apos;arrive pas à enregistrer les coches du menu dans le fichier
%1

Les coches ne valent que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Utilizzare i numeri entro il 20</source>
        <translation>Utiliser les nombres jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>attende la pressione del bottone per proseguire</source>
        <translation>attend le bouton pour continuer</translation>
    </message>
    <message>
        <source>prosegue automaticamente  negli esercizi</source>
        <translation>continue tout seul dans les exercices</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>insegnante</source>
        <translation>enseignant</translation>
    </message>
    <message>
        <source>Le scelte dell&apos;insegnante sono fissate per tutti su questo computer
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</source>
        <translation>Les choix de l&apos;enseignant sont fixés pour tous sur cet ordinateur
(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true).</translation>
    </message>
    <message>
        <source>apre l&apos;esercizio</source>
        <translation>ouvre l&apos;exercice</translation>
    </message>
    <message>
        <source>fino a 20</source>
        <translation>jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>colori ad alto contrasto</source>
        <translation>couleurs à fort contraste</translation>
    </message>
    <message>
        <source>lavagna interattiva (LIM)</source>
        <translation>tableau interactif (TBI)</translation>
    </message>
    <message>
        <source>leggi le domande ad alta voce</source>
        <translation>lire les questions à haute voix</translation>
    </message>
</context>
<context>
    <name>zelmora::FormPin</name>
    <message>
        <source>chiude la finestra senza aprire le scelte dell&apos;insegnante</source>
        <translation>ferme la fenêtre sans ouvrir les choix de l&apos;enseignant</translation>
    </message>
    <message>
        <source>PIN dell&apos;insegnante</source>
        <translation>Code PIN de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Scrivi il PIN dell&apos;insegnante.</source>
        <translation>Écris le code PIN de l&apos;enseignant.</translation>
    </message>
    <message>
        <source>Non riesco a salvare i PIN sbagliati nel file
%1

Chiudendo il programma si perde il conto dei tentativi.</source>
        <translation>Je n&apos;arrive pas à enregistrer les codes PIN erronés dans le fichier
%1

En fermant le programme, on perd le compte des essais.</translation>
    </message>
    <message>
        <source>PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.</source>
        <translation>Code PIN erroné : encore un dernier essai, puis on ne pourra plus essayer pendant cinq minutes.</translation>
    </message>
    <message>
        <source>PIN sbagliato: ancora %1 tentativi.</source>
        <translation>Code PIN erroné : encore %1 essais.</translation>
    </message>
    <message>
        <source>Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.
Si potrà riprovare alle %1.</source>
        <translation>Cinq codes PIN erronés : on ne peut plus essayer pendant cinq minutes.
On pourra réessayer à %1.</translation>
    </message>
    <message>
        <source>Scegli un PIN dell&apos;insegnante, da 4 a 8 cifre.</source>
        <translation>Choisis un code PIN de l&apos;enseignant, de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>Il PIN protegge il diario della classe: senza PIN il diario resta spento.</source>
        <translation>Le code PIN protège le journal de classe : sans code PIN, le journal reste désactivé.</translation>
    </message>
    <message>
        <source>Il diario della classe è acceso ma non ha più un PIN: scegline uno nuovo.</source>
        <translation>Le journal de classe est activé mais n&apos;a plus de code PIN : choisis-en un nouveau.</translation>
    </message>
    <message>
        <source>Il PIN è fatto di cifre soltanto, da 4 a 8.</source>
        <translation>Le code PIN n&apos;a que des chiffres, de 4 à 8.</translation>
    </message>
    <message>
        <source>Scrivi di nuovo lo stesso PIN, per conferma.</source>
        <translation>Écris encore le même code PIN, pour confirmer.</translation>
    </message>
    <message>
        <source>I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte.</source>
        <translation>Les deux codes PIN ne sont pas pareils : choisis-en un et écris-le encore deux fois.</translation>
    </message>
    <message>
        <source>Non riesco a salvare il PIN nel file
%1

Senza PIN il diario della classe resta chiuso.</source>
        <translation>Je n&apos;arrive pas à enregistrer le code PIN dans le fichier
%1

Sans code PIN, le journal de classe reste fermé.</translation>
    </message>
</context>
<context>
    <name>zelmora::FormStampa</name>
    <message>
        <source>Stampa scheda</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>scorri in alto e in basso</source>
        <translation>faire défiler vers le haut et vers le bas</translation>
    </message>
    <message>
        <source>scorri a destra e a sinistra</source>
        <translation>faire défiler vers la droite et vers la gauche</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>piccolo</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>medio</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>grande</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Stampa correzione</source>
        <translation>Imprimer le corrigé</translation>
    </message>
    <message>
        <source>Nuova scheda</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scheda</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Correzione</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Imprimer sur…</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Code de la fiche</translation>
    </message>
    <message>
        <source>Ricrea dal codice</source>
        <translation>Refaire à partir du code</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Refaire</translation>
    </message>
</context>
<context>
    <name>zelmora::Menu</name>
    <message>
        <source>          lunghi e unità              dal numero al disegno</source>
        <translation>barres et cubes : du nombre au dessin</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in lettere</source>
        <translation>barres et cubes : du dessin au nombre en lettres</translation>
    </message>
    <message>
        <source>lunghi e unità - dal disegno al numero in cifre</source>
        <translation>barres et cubes : du dessin au nombre en chiffres</translation>
    </message>
    <message>
        <source>dal numero all&apos;abaco</source>
        <translation>du nombre au boulier</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in lettere</source>
        <translation>du boulier au nombre en lettres</translation>
    </message>
    <message>
        <source>dall&apos;abaco al numero in cifre</source>
        <translation>du boulier au nombre en chiffres</translation>
    </message>
    <message>
        <source>scrivi il numero in cifre</source>
        <translation>écris le nombre en chiffres</translation>
    </message>
    <message>
        <source>scrivi il numero in lettere</source>
        <translation>écris le nombre en lettres</translation>
    </message>
    <message>
        <source>da  u</source>
        <translation>d  u</translation>
    </message>
    <message>
        <source>decine e unità: scrivi il numero in cifre</source>
        <translation>dizaines et unités : écris le nombre en chiffres</translation>
    </message>
    <message>
        <source>&gt;  &lt;  =</source>
        <translation>&gt;  &lt;  =</translation>
    </message>
    <message>
        <source>maggiore, minore o uguale</source>
        <translation>plus grand, plus petit ou égal</translation>
    </message>
    <message>
        <source>ordina i numeri</source>
        <translation>range les nombres</translation>
    </message>
    <message>
        <source>trova il numero in mezzo</source>
        <translation>trouve le nombre du milieu</translation>
    </message>
    <message>
        <source>trova il numero  successivo</source>
        <translation>trouve le nombre suivant</translation>
    </message>
    <message>
        <source>trova il numero  precedente</source>
        <translation>trouve le nombre précédent</translation>
    </message>
    <message>
        <source>addizioni con barre numeriche</source>
        <translation>additions avec les barres de nombres</translation>
    </message>
    <message>
        <source>sottrazioni con barre numeriche</source>
        <translation>soustractions avec les barres de nombres</translation>
    </message>
    <message>
        <source>addizioni e sottrazioni con barre numeriche</source>
        <translation>additions et soustractions avec les barres de nombres</translation>
    </message>
    <message>
        <source>linea graduata</source>
        <translation>droite graduée</translation>
    </message>
    <message>
        <source>linea graduata non da 0</source>
        <translation>droite graduée, pas depuis 0</translation>
    </message>
    <message>
        <source>componi il  20</source>
        <translation>complète jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>componi il  10</source>
        <translation>complète jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>addizioni: entrambe gli addendi entro il 10</source>
        <translation>additions : les deux nombres jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo = 10</source>
        <translation>additions : premier nombre = 10</translation>
    </message>
    <message>
        <source>addizioni: primo addendo    = &gt; 10</source>
        <translation>additions : premier nombre    = &gt; 10</translation>
    </message>
    <message>
        <source>addizioni </source>
        <translation>additions</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    &lt;= 10</source>
        <translation>soustractions : nombre enlevé    &lt;= 10</translation>
    </message>
    <message>
        <source>sottrazioni : sottraendo    =&gt;10</source>
        <translation>soustractions : nombre enlevé    =&gt;10</translation>
    </message>
    <message>
        <source>sottrazioni </source>
        <translation>soustractions</translation>
    </message>
</context>
<context>
    <name>zelmora::MessageBox</name>
    <message>
        <source>Sì</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Écris le nombre du milieu</translation>
    </message>
    <message>
        <source>Scrivi il numero seguente</source>
        <translation>Écris le nombre qui vient après</translation>
    </message>
    <message>
        <source>Scrivi il numero precedente</source>
        <translation>Écris le nombre qui vient avant</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
</context>
<context>
    <name>zelmora::OnScreenKeys</name>
    <message>
        <source>cancella</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>spazio</source>
        <translation>espace</translation>
    </message>
</context>
<context>
    <name>zelmora::OrderingScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation>Combien de nombres veux-tu ranger ?</translation>
    </message>
    <message>
        <source>Scegli quanti numeri da ordinare        </source>
        <translation>Combien de nombres ranger        </translation>
    </message>
    <message>
        <source>Tipo di ordinamento        </source>
        <translation>Ordre        </translation>
    </message>
    <message>
        <source>Dal minore al maggiore</source>
        <translation>Du plus petit au plus grand</translation>
    </message>
    <message>
        <source>Dal maggiore al minore</source>
        <translation>Du plus grand au plus petit</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
    <message>
        <source>ordina dal minore al maggiore: </source>
        <translation>range du plus petit au plus grand : </translation>
    </message>
    <message>
        <source>ordina dal maggiore al minore: </source>
        <translation>range du plus grand au plus petit : </translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation>Range les nombres du plus petit au plus grand </translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Range les nombres du plus grand au plus petit</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureBuildScreen</name>
    <message>
        <source>Ricomincia</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Decine</source>
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>togli</source>
        <translation>enlève</translation>
    </message>
    <message>
        <source>hai formato: %1</source>
        <translation>tu as formé : %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureScreen</name>
    <message>
        <source>Stampa una scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
    <message>
        <source>disegna tu</source>
        <translation>dessine toi-même</translation>
    </message>
    <message>
        <source>scrivi il numero</source>
        <translation>écris le nombre</translation>
    </message>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
    <message>
        <source>Scrivi il numero</source>
        <translation>Écris le nombre</translation>
    </message>
    <message>
        <source>Metti le palline</source>
        <translation>Place les boules</translation>
    </message>
    <message>
        <source>abaco: %1</source>
        <translation>boulier : %1</translation>
    </message>
    <message>
        <source>lunghi e unità: %1</source>
        <translation>barres et cubes : %1</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureSheetWindow</name>
    <message>
        <source>Scheda da stampare</source>
        <translation>Fiche à imprimer</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Imprimer sur…</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Codice:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Ricrea</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Disegna nel riquadro le decine e le unità e scrivi il numero in cifra</source>
        <translation>Dessine les dizaines et les unités dans le cadre et écris le nombre en chiffres</translation>
    </message>
    <message>
        <source>Metti le palline sull&apos;abaco e scrivi il numero in cifra
</source>
        <translation>Place les boules sur le boulier et écris le nombre en chiffres
</translation>
    </message>
    <message>
        <source>Scrivi il numero in parola e in cifre
</source>
        <translation>Écris le nombre en lettres et en chiffres
</translation>
    </message>
</context>
<context>
    <name>zelmora::PictureWords</name>
    <message>
        <source>pallina rossa delle decine</source>
        <translation>boule rouge des dizaines</translation>
    </message>
    <message>
        <source>pallina blu delle unità</source>
        <translation>boule bleue des unités</translation>
    </message>
    <message>
        <source>asta delle decine</source>
        <translation>tige des dizaines</translation>
    </message>
    <message>
        <source>asta delle unità</source>
        <translation>tige des unités</translation>
    </message>
    <message>
        <source>da</source>
        <translation>d</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>abaco: nelle decine %1, nelle unità %2</source>
        <translation>boulier : dans les dizaines %1, dans les unités %2</translation>
    </message>
    <message>
        <source>nessuna pallina</source>
        <translation>aucune boule</translation>
    </message>
    <message>
        <source>una pallina</source>
        <translation>une boule</translation>
    </message>
    <message>
        <source>%1 palline</source>
        <translation>%1 boules</translation>
    </message>
    <message>
        <source>nessun lungo</source>
        <translation>aucune barre</translation>
    </message>
    <message>
        <source>un lungo</source>
        <translation>une barre</translation>
    </message>
    <message>
        <source>%1 lunghi</source>
        <translation>%1 barres</translation>
    </message>
    <message>
        <source>nessun quadratino</source>
        <translation>aucun petit cube</translation>
    </message>
    <message>
        <source>un quadratino</source>
        <translation>un petit cube</translation>
    </message>
    <message>
        <source>%1 quadratini</source>
        <translation>%1 petits cubes</translation>
    </message>
    <message>
        <source>lungo rosso</source>
        <translation>barre rouge</translation>
    </message>
    <message>
        <source>quadratino blu</source>
        <translation>petit cube bleu</translation>
    </message>
    <message>
        <source>disegno: %1 e %2</source>
        <translation>dessin : %1 et %2</translation>
    </message>
</context>
<context>
    <name>zelmora::PreviewWindow</name>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Pagina precedente</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Pagina successiva</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Pagina intera</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Stampa su…</source>
        <translation>Imprimer sur…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zelmora::PrintAndTell</name>
    <message>
        <source>non è stato stampato nulla</source>
        <translation>rien n&apos;a été imprimé</translation>
    </message>
    <message>
        <source>La stampante non risponde: %1.
Non si è perso niente: controlla che la stampante sia accesa e collegata, poi riprova.</source>
        <translation>L&apos;imprimante ne répond pas : %1.
Rien n&apos;est perdu : vérifie que l&apos;imprimante est allumée et branchée, puis réessaie.</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>zelmora::QtDialogs</name>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nome del file:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Dossier :</translation>
    </message>
</context>
<context>
    <name>zelmora::QtPrinter</name>
    <message>
        <source>non si può aprire la finestra di stampa</source>
        <translation>la fenêtre d&apos;impression ne peut pas s&apos;ouvrir</translation>
    </message>
    <message>
        <source>non si può mostrare l&apos;anteprima</source>
        <translation>l&apos;aperçu ne peut pas s&apos;afficher</translation>
    </message>
    <message>
        <source>Stampa su</source>
        <translation>Imprimer sur</translation>
    </message>
</context>
<context>
    <name>zelmora::QuestionDialog</name>
    <message>
        <source>risposta</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>controlla la risposta</source>
        <translation>vérifie la réponse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>annulla</source>
        <translation>annuler</translation>
    </message>
</context>
<context>
    <name>zelmora::SaveFileDialog</name>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetOutput</name>
    <message>
        <source>Non ho salvato il file
%1

La stampa di prima non è ancora finita: riprova tra poco.</source>
        <translation>Je n&apos;ai pas enregistré le fichier
%1

L&apos;impression précédente n&apos;est pas encore finie : réessaie dans un instant.</translation>
    </message>
    <message>
        <source>Codice della scheda</source>
        <translation>Code de la fiche</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Non riesco a salvare il file
%1

La cartella non si può scrivere o il disco è pieno.
Scegli un&apos;altra cartella.</source>
        <translation>Je n&apos;arrive pas à enregistrer le fichier
%1

Le dossier n&apos;est pas accessible en écriture ou le disque est plein.
Choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Un carattere di controllo</source>
        <translation>Un caractère de contrôle</translation>
    </message>
    <message>
        <source>Uno spazio invisibile</source>
        <translation>Un espace invisible</translation>
    </message>
    <message>
        <source>Un accento da solo</source>
        <translation>Un accent tout seul</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>Le caractère « %1 »</translation>
    </message>
    <message>
        <source>Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:
copialo come è stampato in fondo alla scheda.</source>
        <translation>Le code a 8 caractères (9 sur les fiches faites pour la classe), des lettres et des chiffres :
recopie-le tel qu&apos;il est imprimé en bas de la fiche.</translation>
    </message>
    <message>
        <source>%1 non c&apos;è nei codici delle schede
(non usano 0, O, 1, I e L).
Controlla il codice in fondo alla scheda.</source>
        <translation>%1 n&apos;existe pas dans les codes des fiches
(ils n&apos;utilisent ni 0, O, 1, I ni L).
Vérifie le code en bas de la fiche.</translation>
    </message>
    <message>
        <source>Questo codice non è giusto: forse un carattere è sbagliato
o due sono scambiati.
Controlla il codice in fondo alla scheda.</source>
        <translation>Ce code n&apos;est pas juste : un caractère est peut-être faux
ou deux sont inversés.
Vérifie le code en bas de la fiche.</translation>
    </message>
    <message>
        <source>codice della scheda: %1</source>
        <translation>code de la fiche : %1</translation>
    </message>
    <message>
        <source>Questo è il codice di una scheda con i disegni:
ricreala dalla sua finestra.</source>
        <translation>C&apos;est le code d&apos;une fiche avec des dessins :
refais-la depuis sa propre fenêtre.</translation>
    </message>
    <message>
        <source>Questo è il codice di un&apos;altra scheda:
ricreala dalla sua finestra.</source>
        <translation>C&apos;est le code d&apos;une autre fiche :
refais-la depuis sa propre fenêtre.</translation>
    </message>
</context>
<context>
    <name>zelmora::SheetWords</name>
    <message>
        <source>COMPONI IL %1</source>
        <translation>COMPLÈTE JUSQU&apos;À %1</translation>
    </message>
    <message>
        <source>ESEGUI LE ADDIZIONI</source>
        <translation>CALCULE LES ADDITIONS</translation>
    </message>
    <message>
        <source>ESEGUI LE SOTTRAZIONI</source>
        <translation>CALCULE LES SOUSTRACTIONS</translation>
    </message>
    <message>
        <source>SCRIVI I NUMERI IN CIFRE</source>
        <translation>ÉCRIS LES NOMBRES EN CHIFFRES</translation>
    </message>
    <message>
        <source>INSERISCI I SIMBOLI   &gt;  &lt;  =</source>
        <translation>ÉCRIS LES SIGNES   &gt;  &lt;  =</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO SUCCESSIVO</source>
        <translation>ÉCRIS LE NOMBRE SUIVANT</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO IN MEZZO</source>
        <translation>ÉCRIS LE NOMBRE DU MILIEU</translation>
    </message>
    <message>
        <source>INSERISCI IL NUMERO PRECEDENTE</source>
        <translation>ÉCRIS LE NOMBRE PRÉCÉDENT</translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore</source>
        <translation>Range les nombres du plus petit au plus grand</translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Range les nombres du plus grand au plus petit</translation>
    </message>
    <message>
        <source>CORREZIONE</source>
        <translation>CORRIGÉ</translation>
    </message>
    <message>
        <source>codice %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1º</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>gennaio</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>febbraio</source>
        <translation>février</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>aprile</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>maggio</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>giugno</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>luglio</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>août</translation>
    </message>
    <message>
        <source>settembre</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>ottobre</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>novembre</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>dicembre</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>zelmora::SummaryWindow</name>
    <message>
        <source>Riepilogo</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Riepilogo - %1</source>
        <translation>Résumé - %1</translation>
    </message>
    <message>
        <source>Giuste: %1     Sbagliate: %2</source>
        <translation>Justes : %1     Fausses : %2</translation>
    </message>
    <message>
        <source>risposta data: </source>
        <translation>réponse donnée : </translation>
    </message>
    <message>
        <source>risposte date: </source>
        <translation>réponses données : </translation>
    </message>
    <message>
        <source>(vuoto)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>(e altre %1)</source>
        <translation>(et %1 autres)</translation>
    </message>
    <message>
        <source>risposta giusta: </source>
        <translation>bonne réponse : </translation>
    </message>
    <message>
        <source>... e un&apos;altra domanda.</source>
        <translation>... et une autre question.</translation>
    </message>
    <message>
        <source>... e altre %1 domande.</source>
        <translation>... et %1 autres questions.</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>À revoir :</translation>
    </message>
    <message>
        <source>Ancora nessuna risposta.</source>
        <translation>Encore aucune réponse.</translation>
    </message>
    <message>
        <source>Nessuna risposta sbagliata.</source>
        <translation>Aucune réponse fausse.</translation>
    </message>
    <message>
        <source>pagina %1 di %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>domande sbagliate</source>
        <translation>questions ratées</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>stampa il riepilogo</source>
        <translation>imprime le résumé</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>chiudi il riepilogo</source>
        <translation>ferme le résumé</translation>
    </message>
</context>
<context>
    <name>zelmora::TeacherGate</name>
    <message>
        <source>chiude la domanda senza aprire le scelte dell&apos;insegnante</source>
        <translation>ferme la question sans ouvrir les choix de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Tre risposte sbagliate: la domanda per l&apos;insegnante resta chiusa per un minuto.
Si potrà rispondere di nuovo alle %1.</source>
        <translation>Trois réponses fausses : la question pour l&apos;enseignant reste fermée pendant une minute.
On pourra répondre de nouveau à %1.</translation>
    </message>
    <message>
        <source>Insegnante</source>
        <translation>Enseignant</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: quanto fa %1 × %2?</source>
        <translation>Pour l&apos;enseignant : combien font %1 × %2 ?</translation>
    </message>
    <message>
        <source>Non è giusto: un ultimo tentativo.</source>
        <translation>Ce n&apos;est pas juste : un dernier essai.</translation>
    </message>
    <message>
        <source>Non è giusto: ancora %1 tentativi.</source>
        <translation>Ce n&apos;est pas juste : encore %1 essais.</translation>
    </message>
</context>
<context>
    <name>zelmora::WrittenNumberScreen</name>
    <message>
        <source>Stampa scheda        </source>
        <translation>Imprimer une feuille        </translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberBarsScreen</name>
    <message>
        <source>barra gialla: %1</source>
        <translation>barre jaune : %1</translation>
    </message>
    <message>
        <source>barra verde: %1</source>
        <translation>barre verte : %1</translation>
    </message>
    <message>
        <source>barra rossa: %1</source>
        <translation>barre rouge : %1</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>da trovare</source>
        <translation>à trouver</translation>
    </message>
    <message>
        <source>barre: %1 + %2 = %3</source>
        <translation>barres : %1 + %2 = %3</translation>
    </message>
</context>
<context>
    <name>zelmora::models::NumberLineScreen</name>
    <message>
        <source>linea graduata da %1: tacca del %2</source>
        <translation>droite graduée depuis %1 : trait du %2</translation>
    </message>
    <message>
        <source>sulla tacca %1 il %2</source>
        <translation>sur le trait %1 le %2</translation>
    </message>
    <message>
        <source>linea graduata di %1 tacche, contate da sinistra; numeri scritti: %2. La tacca rossa è la tacca %3. %4</source>
        <translation>droite graduée de %1 traits, comptés depuis la gauche ; nombres écrits : %2. Le trait rouge est le trait %3. %4</translation>
    </message>
</context>
<context>
    <name>zelmora::representation</name>
    <message>
        <source>Forma il numero</source>
        <translation>Forme le nombre</translation>
    </message>
    <message>
        <source>Click sinistro per inserire le palline, click destro per toglierle.</source>
        <translation>Clic gauche pour mettre les boules, clic droit pour les enlever.</translation>
    </message>
    <message>
        <source>Tocca sotto le aste per inserire le palline, &quot;togli&quot; per toglierle.</source>
        <translation>Touche sous les tiges pour mettre les boules, « enlève » pour les enlever.</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere </source>
        <translation>Écris le nombre en lettres </translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre </source>
        <translation>Écris le nombre en chiffres </translation>
    </message>
    <message>
        <source>Scrivi il numero  in cifre</source>
        <translation>Écris le nombre  en chiffres</translation>
    </message>
    <message>
        <source>Scrivi il numero in cifre</source>
        <translation>Écris le nombre en chiffres</translation>
    </message>
    <message>
        <source>Scrivi il numero in lettere</source>
        <translation>Écris le nombre en lettres</translation>
    </message>
</context>
</TS>
