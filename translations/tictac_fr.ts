<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>Le virus se propage</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>Le virus s&apos;est éteint</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>La destruction à son apogée</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Balaie la ligne choisie</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Détruit 1 case</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Choisis une attaque et clique sur une case pour frapper, choisis Annuler pour oublier la guerre planifiée</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Clic sur Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>Au tour de X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>Au tour de O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>X gagne</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>O gagne</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Match nul&#x202f;!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Tour perdu</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>GA</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>GN</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>É&#x202f;!</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Case %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cible %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Score de X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Score de O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Score de la partie</translation>
    </message>
    <message>
        <source>X&apos;s: </source>
        <translation>X&#xa0;: </translation>
    </message>
    <message>
        <source>O&apos;s: </source>
        <translation>O&#xa0;: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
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
        <translation>Destruction (1 tour)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Dézinguer au hasard</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerre planifiée</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bombe atomique</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Nappe de napalm</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>appuie sur 1 quand le sniper est en surbrillance</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Options du programme</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Humain/Humain</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Humain</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Son du jeu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Destruction</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerre planifiée</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-Le vrai crime, c&apos;est perdre...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Chargement des fenêtres, réglages</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Image de titre&#xa0;: une grille de morpion pleine de croix et de ronds, frappée par une explosion</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Chargement des fenêtres, réglages%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Fini, PRÊT À JOUER&#x202f;!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>Quoi acheter&#x202f;?</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>X: $</source>
        <translation>X&#xa0;: $</translation>
    </message>
    <message>
        <source>O: $</source>
        <translation>O&#xa0;: $</translation>
    </message>
    <message>
        <source>Sniper ($300)</source>
        <translation>Sniper ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Bombe H ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Prendre une case ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Argent de X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Argent de O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Sniper</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Un tireur à genoux vise sous un ciel de nuit</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Coup de feu</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Une cible de tir à l&apos;arc, touchée en plein centre</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - hôte</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Adresses&#xa0;:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Personne n&apos;a encore rejoint</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Mettre l&apos;invité dehors</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code d&apos;accès</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Connecté depuis %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>L&apos;adversaire est parti</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Mauvais code reçu de %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Autres adresses</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>port %1, %2-%3 sur %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Tu as mis l&apos;invité dehors</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Connecté depuis %1. Un autre invité a été refusé</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Aucune partie n&apos;a répondu à %1.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Ce n&apos;est pas le code de cette partie.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>L&apos;hôte est occupé. Réessaie dans un instant.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>L&apos;hôte a une autre version du jeu.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connexion a échoué.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Tape l&apos;adresse de l&apos;hôte.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>Le code d&apos;accès a six chiffres.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Connexion à %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - rejoindre une partie</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Parties sur ce réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Recherche de parties...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code d&apos;accès</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Rejoindre %1 à l&apos;adresse %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>La connexion a été perdue. Reconnexion...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Autres parties</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), autre version</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 à l&apos;adresse %2, une autre version du jeu</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Parties %1-%2 sur %3&#xa0;:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>L&apos;hôte attend quelques secondes après un mauvais code. Réessaie dans un instant.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Un autre invité joue déjà à cette partie.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>L&apos;ordinateur à %1 n&apos;est pas ton hôte. Reconnexion arrêtée.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>L&apos;hôte ne te garde plus ta place. Demande le code d&apos;accès pour rejoindre à nouveau.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Ce code a été essayé cinq fois. Redemande le code à l&apos;hôte.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>La connexion a été perdue et ton coup n&apos;a pas été envoyé. Reconnexion...</translation>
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
        <translation>Arrête la partie en cours pour ouvrir les options</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Fait avec C++20 et Qt 6<byte value="xd"/>J&apos;ai à peu près laissé tomber toute l&apos;option humain contre ordinateur parce que c&apos;est teeeeeellement putain de dur, c&apos;est faisable et sûrement pas si dur que ça, mais ça ferait sacrément ramer le jeu et ça me prendrait bien plus de 2 semaines d&apos;affilée. Par contre il y a plus d&apos;options que dans le précédent, plus de dessins c&apos;est sûr, et c&apos;est le dernier épisode. Alors amusez-vous bien. Ah, et.... Un match nul fait gagner le dernier à avoir cliqué sur une case, j&apos;ai fait ça seulement parce qu&apos;on pourrait facilement faire durer une manche des heures et qu&apos;un match nul est quasi impossible à moins de désactiver toute la guerre planifiée.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugs&#xa0;: signalez-les à %1, je ne ressortirai pas le jeu mais je corrigerai peut-être le bug pour moi. Cela dit, si vous en trouvez un, il pourrait jouer en votre faveur, on ne sait jamais. Avant, l&apos;option Prendre une case donnait 2 tours, c&apos;était bizarre. Je pense ajouter un code de triche&#xa0;: on tape quelque chose dans la fenêtre d&apos;achat et on gagne $1000</translation>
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
        <translation>Pas assez d&apos;argent.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>choisis une case</translation>
    </message>
    <message>
        <source>square</source>
        <translation>case</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Nom de fichier invalide ou erreur.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>La commande n&apos;est pas reconnue.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>La commande est mal formée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>L&apos;alias de périphérique n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>L&apos;alias de périphérique est déjà ouvert.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>Le séquenceur MIDI est déjà ouvert sous un autre alias.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>Le fichier n&apos;est pas un fichier MIDI valide.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Aucune SoundFont General MIDI trouvée (cherché&#xa0;: %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>La SoundFont General MIDI n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>Le synthétiseur MIDI n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Aucune sortie audio n&apos;a pu être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Le fichier MIDI n&apos;a pas pu être joué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>La lecture ne peut partir que du début (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Code d&apos;erreur audio inconnu %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>Le lecteur de musique n&apos;a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>L&apos;hôte a mis fin à la partie.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>L&apos;hôte t&apos;a mis dehors.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Impossible d&apos;héberger une partie sur le port %1&#xa0;: il est occupé, ou cet ordinateur ne peut pas établir de connexions sécurisées.</translation>
    </message>
</context>
</TS>
