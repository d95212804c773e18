<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>El virus se propaga</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>El virus se ha extinguido</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Destrucción en estado puro</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Barre la línea elegida</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Destruye 1 casilla</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Elige un ataque y pulsa una casilla para atacar, elige Cancelar para olvidar la guerra planificada</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Pulsa Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>Turno de X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>Turno de O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>Gana X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>Gana O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>¡Empate!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Turno perdido</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>GA</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>NA</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>DOR</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Casilla %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Blanco %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Puntos de X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Puntos de O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Marcador</translation>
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
        <translation>Controles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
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
        <translation>Destrucción (1 turno)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Matar casilla al azar</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra planificada</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bomba atómica</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Barrido napalm</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Misil</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>pulsa 1 cuando el francotirador esté marcado</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Opciones del programa</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Humano/Humano</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Humano</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Destrucción</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra planificada</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-El peor crimen es perder...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Cargando ventanas, ajustes</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Imagen del título: un tablero de tres en raya de cruces y círculos, alcanzado por una explosión</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Cargando ventanas, ajustes%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Hecho, ¿¡LISTO PARA JUGAR!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>¿Qué compras?</translation>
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
        <translation>Francotirador ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Bomba de hidrógeno ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Robar casilla ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Dinero de X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Dinero de O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Francotirador</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Un tirador arrodillado apunta bajo el cielo nocturno</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Fogonazo</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Diana</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Una diana de tiro con arco, con un impacto en el centro</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - anfitrión</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Direcciones:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Rival:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Todavía no se ha unido nadie</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Echar al invitado</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de acceso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>puerto %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Conectado desde %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>El rival se ha ido</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Código incorrecto desde %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Más direcciones</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>puerto %1, %2-%3 de %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Has echado al invitado</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Conectado desde %1. Se ha rechazado a otro invitado</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Ninguna partida ha respondido en %1.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Ese no es el código de esta partida.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>El anfitrión está ocupado. Vuelve a intentarlo en un momento.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>El anfitrión tiene otra versión del juego.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La conexión ha fallado.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Escribe la dirección del anfitrión.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>El código de acceso tiene seis cifras.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Conectando con %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - unirse a una partida</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Partidas en esta red:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Buscando partidas...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de acceso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Unirse a %1 en %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>Se ha perdido la conexión. Volviendo a conectar...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Más partidas</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), otra versión</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 en %2, otra versión del juego</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Partidas %1-%2 de %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>El anfitrión espera unos segundos tras un código incorrecto. Vuelve a intentarlo en un momento.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Otro invitado ya está jugando esta partida.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>El equipo en %1 no es tu anfitrión. Se deja de reconectar.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>El anfitrión ya no te guarda el sitio. Pide el código de acceso para volver a unirte.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Este código se ha probado cinco veces. Pide de nuevo el código al anfitrión.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>Se ha perdido la conexión y tu jugada no se ha enviado. Volviendo a conectar...</translation>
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
        <translation>Detén la partida en curso para entrar en las opciones</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Hecho con C++20 y Qt 6<byte value="xd"/>Prácticamente he renunciado a toda la opción de humano contra ordenador porque es taaaaaan jodidamente difícil, se puede hacer y seguramente no es tan difícil, pero ralentizaría muchísimo el juego y me llevaría bastante más de 2 semanas seguidas. Eso sí, tiene más opciones que el anterior, más dibujos seguro, y es la última entrega. Así que disfruta del juego. Ah, y.... Un empate da la victoria al último que pulsó una casilla, lo hice solo porque, si no, podrías alargar una ronda durante horas y un empate es casi imposible a menos que desactives toda la guerra planificada.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugs: avisa a %1, no voy a volver a sacar el juego pero puede que arregle el bug para mí. Eso sí, si encuentras uno, a lo mejor te viene bien, nunca se sabe. La opción de robar una casilla antes te daba 2 turnos, era raro. Creo que añadiré un truco: escribes algo en la ventana de compra y te da $1000</translation>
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
        <translation>No hay dinero suficiente.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>dinero</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>elige una casilla</translation>
    </message>
    <message>
        <source>square</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Nombre de archivo no válido o error.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>No se reconoce la orden.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>La orden está mal formada: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>El alias del dispositivo no está abierto.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>El alias del dispositivo ya está abierto.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>El secuenciador MIDI ya está abierto con otro alias.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>El archivo no es un archivo MIDI válido.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>No se encontró ninguna SoundFont General MIDI (se buscó %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>No se pudo cargar la SoundFont General MIDI: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>No se pudo iniciar el sintetizador MIDI: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>No se pudo abrir ninguna salida de audio: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>No se pudo reproducir el archivo MIDI: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>La reproducción solo puede empezar desde el principio (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Código de error de música desconocido %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>No se pudo cargar el reproductor de música: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>El anfitrión ha terminado la partida.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>El anfitrión te ha echado.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>No se puede crear una partida en el puerto %1: está ocupado, o este ordenador no puede establecer conexiones seguras.</translation>
    </message>
</context>
</TS>
