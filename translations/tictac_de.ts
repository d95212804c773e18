<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>Das Virus breitet sich aus</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>Das Virus ist erloschen</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Zerstörung in Bestform</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Fegt die gewählte Linie leer</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Zerstört 1 Feld</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Wähl eine Angriffsart und klick ein Feld an, um anzugreifen. Mit Abbrechen ist der geplante Krieg vergessen</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Drück Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>X ist dran</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>O ist dran</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>X gewinnt</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>O gewinnt</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Remis!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Zug vertan</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>GE</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>WON</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>NEN</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Feld %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Ziel %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Punkte von X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Punkte von O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Spielstand</translation>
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
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Destruction (1 turn)</source>
        <translation>Zerstörung (1 Zug)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Zufallsfeld killen</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Geplanter Krieg</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Atombombe</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Napalmteppich</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>drück 1, wenn der Scharfschütze markiert ist</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Mensch/Mensch</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Mensch</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Zerstörung</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Geplanter Krieg</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-Verlieren ist das Verbrechen...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Lade Fenster, Einstellungen</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Titelbild: ein Tic-Tac-Toe-Brett voller Kreuze und Kreise, von einer Explosion getroffen</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Lade Fenster, Einstellungen%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Fertig, BEREIT ZUM SPIELEN!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>Was kaufen?</translation>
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
        <translation>Scharfschütze ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Wasserstoffbombe ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Feld klauen ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Geld von X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Geld von O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Scharfschütze</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Ein Schütze kniet unter dem Nachthimmel und zielt</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Mündungsfeuer</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielscheibe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Eine Zielscheibe, mitten ins Schwarze getroffen</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - Host</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Adressen:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Gegner:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Noch ist niemand beigetreten</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Gast rauswerfen</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Verbindung von %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>Der Gegner ist weg</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Falscher Code von %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Weitere Adressen</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>Port %1, %2-%3 von %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Du hast den Gast rausgeworfen</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Verbindung von %1. Ein weiterer Gast wurde abgewiesen</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Unter %1 hat kein Spiel geantwortet.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Das ist nicht der Code dieses Spiels.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>Der Host ist beschäftigt. Versuch es gleich noch mal.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>Der Host hat eine andere Version des Spiels.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>Die Verbindung ist fehlgeschlagen.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Gib die Adresse des Hosts ein.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>Der Beitrittscode hat sechs Ziffern.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Verbinde mit %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - einem Spiel beitreten</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Spiele in diesem Netzwerk:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Suche Spiele...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>%1 unter %2 beitreten</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>Die Verbindung ist abgebrochen. Verbinde neu...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Weitere Spiele</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), andere Version</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 unter %2, eine andere Version des Spiels</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Spiele %1-%2 von %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>Der Host wartet nach einem falschen Code ein paar Sekunden. Versuch es gleich noch mal.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Ein anderer Gast spielt dieses Spiel schon.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>Der Computer unter %1 ist nicht dein Host. Neu verbinden beendet.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>Der Host hält dein Spiel nicht mehr offen. Frag nach dem Beitrittscode, um wieder beizutreten.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Dieser Code wurde fünfmal versucht. Frag den Host noch einmal nach dem Code.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>Die Verbindung ist abgebrochen, dein Zug wurde nicht gesendet. Verbinde neu...</translation>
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
        <translation>Erst das laufende Spiel stoppen, dann geht&apos;s zu den Optionen</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Gemacht mit C++20 und Qt 6<byte value="xd"/>Die ganze Mensch-gegen-Computer-Option hab ich so ziemlich aufgegeben, weil die sooooooo verdammt schwer ist, machbar ist sie und wahrscheinlich gar nicht so schwer, aber das Spiel würde übel ruckeln und ich bräuchte locker über 2 Wochen am Stück dafür. Immerhin gibt&apos;s mehr Optionen als im Vorgänger, auf jeden Fall mehr Grafik, und es ist der letzte Teil davon. Also viel Spaß mit dem Spiel. Ach ja, und.... Ein Remis ist ein Sieg für den, der zuletzt ein Feld anklickt, das hab ich nur gemacht, weil eine Runde sonst locker Stunden dauern kann und ein Remis fast unmöglich ist, außer man schaltet den ganzen geplanten Krieg ab.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugs: meld sie bei %1, ich bring das Spiel nicht nochmal raus, aber vielleicht fix ich den Bug für mich selbst. Aber wenn du einen findest, ist der vielleicht sogar zu deinem Vorteil, man weiß ja nie. Bei der Option Feld klauen hatte man früher 2 Züge, das war komisch. Ich bau vielleicht einen Cheat ein, bei dem man im Kauffenster was tippt und $1000 kriegt</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>bugs</source>
        <translation>Bugs</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <translation>Nicht genug Geld.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>wähl ein Feld</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Ungültiger Dateiname oder Fehler.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>Der Befehl ist unbekannt.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>Der Befehl ist fehlerhaft: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>Der Gerätealias ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>Der Gerätealias ist schon geöffnet.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>Der MIDI-Sequenzer ist schon unter einem anderen Alias geöffnet.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>Die Datei ist keine gültige MIDI-Datei.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Keine General-MIDI-SoundFont gefunden (gesucht: %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>Die General-MIDI-SoundFont konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>Der MIDI-Synthesizer konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Kein Audioausgabegerät ließ sich öffnen: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Die MIDI-Datei konnte nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>Die Wiedergabe kann nur am Anfang beginnen (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Unbekannter Musikfehler %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>Der Musikspieler konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>Der Host hat das Spiel beendet.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>Der Host hat dich rausgeworfen.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Auf Port %1 lässt sich kein Spiel hosten: Er ist belegt, oder dieser Computer kann keine sicheren Verbindungen aufbauen.</translation>
    </message>
</context>
</TS>
