<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>Het virus verspreidt zich</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>Het virus is uitgeraasd</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Vernietiging op z&apos;n best</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Veegt de gekozen lijn leeg</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Vernietigt 1 vak</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Kies een aanval en klik op een vak om aan te vallen, kies Annuleren om de geplande oorlog te vergeten</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Druk op Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>X is aan zet</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>O is aan zet</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>X wint</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>O wint</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Gelijkspel!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Beurt verspild</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>WIN</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>NA</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>AR</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Vak %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Doel %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Score van X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Score van O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Stand</translation>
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
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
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
        <translation>Vernietiging (1 beurt)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Willekeurig vak slopen</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Geplande oorlog</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Atoombom</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Napalmtapijt</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Raket</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>druk op 1 als de sluipschutter oplicht</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Programma-opties</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Mens/Mens</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>Computer/Mens</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Vernietiging</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeur</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Geplande oorlog</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-Verliezen is de misdaad...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Vensters, instellingen laden</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Titelplaat: een boter-kaas-en-eierenbord vol kruisjes en rondjes, getroffen door een explosie</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Vensters, instellingen laden%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Voltooid, KLAAR OM TE SPELEN!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>Wat kopen?</translation>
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
        <translation>Sluipschutter ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Waterstofbom ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Vak inpikken ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Geld van X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Geld van O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Sluipschutter</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Een schutter knielt onder de nachtelijke hemel en legt aan</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Mondingsvuur</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Schietschijf</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Een schietschijf, midden in de roos geraakt</translation>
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
        <translation>Toegangscode:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Adressen:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Tegenstander:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Nog niemand doet mee</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Gast wegsturen</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Toegangscode</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>poort %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Verbonden vanaf %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>De tegenstander is weg</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Verkeerde code van %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Meer adressen</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>poort %1, %2-%3 van %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Je hebt de gast weggestuurd</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Verbonden vanaf %1. Een andere gast is geweigerd</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Op %1 antwoordt geen spel.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Dat is niet de code van dit spel.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>De host is bezig. Probeer het zo meteen opnieuw.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>De host heeft een andere versie van het spel.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>De verbinding is mislukt.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Typ het adres van de host.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>De toegangscode heeft zes cijfers.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Verbinden met %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - meedoen aan een spel</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Spellen op dit netwerk:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Spellen zoeken...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Toegangscode:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Toegangscode</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Meedoen met %1 op %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>De verbinding is verbroken. Opnieuw verbinden...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Meer spellen</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), andere versie</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 op %2, een andere versie van het spel</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Spellen %1-%2 van %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>De host wacht een paar seconden na een verkeerde code. Probeer het zo meteen opnieuw.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Er speelt al een andere gast mee in dit spel.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>De computer op %1 is niet je host. Opnieuw verbinden gestopt.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>De host houdt je plek niet meer vrij. Vraag de toegangscode om opnieuw mee te doen.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Deze code is vijf keer geprobeerd. Vraag de host opnieuw om de code.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>De verbinding is verbroken en je zet is niet verstuurd. Opnieuw verbinden...</translation>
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
        <translation>Stop eerst het huidige spel om de opties te openen</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Gemaakt met C++20 en Qt 6<byte value="xd"/>Die hele mens-tegen-computeroptie heb ik zo goed als opgegeven omdat het zooooooo verrekte moeilijk is, het kan wel en is waarschijnlijk niet eens zo moeilijk, maar het spel zou er flink van haperen en ik zou er ruim 2 weken achter elkaar mee bezig zijn. Wel heeft deze meer opties dan de vorige, zeker meer tekeningen, en het is het laatste deel. Dus geniet van het spel. O, en.... Bij gelijkspel wint wie het laatst op een vak klikte, dat heb ik alleen gedaan omdat je een ronde anders makkelijk uren kunt laten duren en gelijkspel bijna onmogelijk is tenzij je alle geplande oorlog uitzet.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugs: meld ze bij %1, ik breng het spel niet opnieuw uit maar misschien los ik de bug voor mezelf op. Maar als je er een vindt, werkt hij misschien in je voordeel, je weet maar nooit. De optie Vak inpikken gaf je vroeger 2 beurten, dat was raar. Misschien voeg ik een cheat toe: je typt iets in het koopvenster en je krijgt $1000</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>bugs</source>
        <translation>bugs</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <translation>Niet genoeg geld.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>geld</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>kies een vak</translation>
    </message>
    <message>
        <source>square</source>
        <translation>vak</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Ongeldige bestandsnaam of fout.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>De opdracht wordt niet herkend.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>De opdracht is onjuist: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>De apparaatalias is niet geopend.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>De apparaatalias is al geopend.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>De MIDI-sequencer is al onder een andere alias geopend.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>Het bestand is geen geldig MIDI-bestand.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Geen General MIDI-SoundFont gevonden (gezocht naar %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>De General MIDI-SoundFont kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>De MIDI-synthesizer kon niet starten: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Er kon geen geluidsuitvoer worden geopend: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Het MIDI-bestand kon niet worden afgespeeld: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>Afspelen kan alleen vanaf het begin (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Onbekende muziekfoutcode %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>De muziekspeler kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>De host heeft het spel beëindigd.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>De host heeft je weggestuurd.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Op poort %1 kan geen spel worden gehost: die is bezet, of deze computer kan geen beveiligde verbindingen maken.</translation>
    </message>
</context>
</TS>
