<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>Il virus si diffonde</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>Il virus si è estinto</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Distruzione allo stato puro</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Spazza la linea scelta</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Distrugge 1 casella</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Scegli un attacco e clicca una casella per colpire, scegli Annulla per lasciar perdere la guerra pianificata</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Premi Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>Tocca a X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>Tocca a O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>Vince X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>Vince O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Pareggio!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Turno perso</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>HAI</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>VI</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>NTO</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Casella %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Bersaglio %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Punti di X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Punti di O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>X&apos;s: </source>
        <translation>X: </translation>
    </message>
    <message>
        <source>O&apos;s: </source>
        <translation>O: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Destruction (1 turn)</source>
        <translation>Distruzione (1 turno)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Uccidi casella a caso</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra pianificata</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bomba atomica</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Tappeto napalm</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>premi 1 quando il cecchino è evidenziato</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Opzioni del programma</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Umano/Umano</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Umano</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Distruzione</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra pianificata</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-Il vero crimine è perdere...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Carico finestre, impostazioni</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Immagine del titolo: una griglia di tris piena di croci e cerchi, colpita da un&apos;esplosione</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Carico finestre, impostazioni%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Fatto, PRONTO A GIOCARE!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>Cosa compri?</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>X: $</source>
        <translation>X: $</translation>
    </message>
    <message>
        <source>O: $</source>
        <translation>O: $</translation>
    </message>
    <message>
        <source>Sniper ($300)</source>
        <translation>Cecchino ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Bomba H ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Ruba una casella ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Soldi di X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Soldi di O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Cecchino</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Un tiratore in ginocchio prende la mira sotto il cielo notturno</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Vampata</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Un bersaglio da tiro con l&apos;arco, colpito al centro</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - host</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Indirizzi:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Avversario:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Non si è ancora unito nessuno</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Caccia l&apos;ospite</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Codice d&apos;accesso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Connesso da %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>L&apos;avversario se n&apos;è andato</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Codice sbagliato da %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Altri indirizzi</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>porta %1, %2-%3 di %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Hai cacciato l&apos;ospite</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Connesso da %1. Un altro ospite è stato respinto</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Nessuna partita ha risposto a %1.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Non è il codice di questa partita.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>L&apos;host è occupato. Riprova tra un momento.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>L&apos;host ha un&apos;altra versione del gioco.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connessione non è riuscita.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Scrivi l&apos;indirizzo dell&apos;host.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>Il codice d&apos;accesso ha sei cifre.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Mi collego a %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - unisciti a una partita</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Partite in questa rete:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Cerco partite...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Codice d&apos;accesso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Unisciti a %1 all&apos;indirizzo %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>La connessione è caduta. Mi ricollego...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Altre partite</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), altra versione</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 all&apos;indirizzo %2, un&apos;altra versione del gioco</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Partite %1-%2 di %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>L&apos;host aspetta qualche secondo dopo un codice sbagliato. Riprova tra un momento.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Un altro ospite sta già giocando questa partita.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>Il computer a %1 non è il tuo host. Non mi ricollego più.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>L&apos;host non ti tiene più il posto. Chiedi il codice d&apos;accesso per unirti di nuovo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Questo codice è stato provato cinque volte. Chiedi di nuovo il codice all&apos;host.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>La connessione è caduta e la tua mossa non è stata inviata. Mi ricollego...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
    </message>
    <message>
        <source>Stop current game to enter options</source>
        <translation>Ferma la partita in corso per aprire le opzioni</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Fatto con C++20 e Qt 6<byte value="xd"/>Ho praticamente rinunciato a tutta l&apos;opzione umano contro computer perché è cooooosì dannatamente difficile, si può fare e probabilmente non è nemmeno così difficile, ma rallenterebbe parecchio il gioco e mi ci vorrebbero ben più di 2 settimane di fila. In compenso ci sono più opzioni del precedente, più disegni di sicuro, ed è l&apos;ultimo capitolo. Quindi goditi il gioco. Ah, e.... Un pareggio fa vincere l&apos;ultimo che ha cliccato una casella, l&apos;ho fatto solo perché si potrebbe far durare un round per ore e un pareggio è quasi impossibile a meno di disattivare tutta la guerra pianificata.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bug: segnalali a %1, non ripubblicherò il gioco ma magari sistemo il bug per conto mio. Comunque, se ne trovi uno, potrebbe tornarti utile, non si sa mai. L&apos;opzione Ruba una casella prima ti dava 2 turni, era strano. Forse aggiungo un trucco: scrivi qualcosa nella finestra degli acquisti e ti dà $1000</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>bugs</source>
        <translation>bug</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <translation>Soldi insufficienti.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>soldi</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>scegli una casella</translation>
    </message>
    <message>
        <source>square</source>
        <translation>casella</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Nome file non valido o errore.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>Il comando non è riconosciuto.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>Il comando è malformato: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>L&apos;alias del dispositivo non è aperto.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>L&apos;alias del dispositivo è già aperto.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>Il sequencer MIDI è già aperto con un altro alias.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>Il file non è un file MIDI valido.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Nessuna SoundFont General MIDI trovata (cercata %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>Impossibile caricare la SoundFont General MIDI: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>Impossibile avviare il sintetizzatore MIDI: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Impossibile aprire un&apos;uscita audio: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Impossibile riprodurre il file MIDI: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>La riproduzione può partire solo dall&apos;inizio (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Codice di errore musicale sconosciuto %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>Impossibile caricare il lettore musicale: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>L&apos;host ha chiuso la partita.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>L&apos;host ti ha cacciato.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Impossibile ospitare una partita sulla porta %1: è occupata, oppure questo computer non può stabilire connessioni sicure.</translation>
    </message>
</context>
</TS>
