<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>AttemptBody</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>प्रश्न %1 / %2</translation>
    </message>
</context>
<context>
    <name>AttemptBottomBar</name>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>सभी प्रश्न</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
</context>
<context>
    <name>AttemptCountdown</name>
    <message>
        <source>Time left %1</source>
        <translation>बचा समय %1</translation>
    </message>
</context>
<context>
    <name>AttemptHeader</name>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Time is up, but the test could not be submitted: %1</source>
        <translation>समय पूरा हुआ, पर टेस्ट जमा नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>AttemptScreen</name>
    <message>
        <source>Your answers are saved. The timer keeps running.</source>
        <translation>आपके उत्तर सेव हैं। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>1 answer could not be saved. If you leave now, it is lost. The timer keeps running.</source>
        <translation>1 उत्तर सेव नहीं हो सका। अभी छोड़ने पर वह खो जाएगा। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>%1 answers could not be saved. If you leave now, they are lost. The timer keeps running.</source>
        <translation>%1 उत्तर सेव नहीं हो सके। अभी छोड़ने पर वे खो जाएँगे। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>Leave the test?</source>
        <translation>टेस्ट छोड़ें?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Leave anyway</source>
        <translation>फिर भी छोड़ें</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>रुकें</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>BlankInputs</name>
    <message>
        <source>Blank %1</source>
        <translation>रिक्त स्थान %1</translation>
    </message>
</context>
<context>
    <name>BlockedStudentRow</name>
    <message>
        <source>Unblock</source>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>%1 को अनब्लॉक करें</translation>
    </message>
</context>
<context>
    <name>BlockedStudentsScreen</name>
    <message>
        <source>Blocked students</source>
        <translation>ब्लॉक किए छात्र</translation>
    </message>
    <message>
        <source>You have not blocked anyone.</source>
        <translation>आपने किसी को ब्लॉक नहीं किया है।</translation>
    </message>
    <message>
        <source>You don't see their comments or chats, and they don't see yours.</source>
        <translation>आपको उनके कमेंट या चैट नहीं दिखते, और उन्हें आपके नहीं।</translation>
    </message>
</context>
<context>
    <name>ChatsButton</name>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>CoachingPicker</name>
    <message>
        <source>Coachings</source>
        <translation>कोचिंग</translation>
    </message>
    <message>
        <source>Add another coaching</source>
        <translation>दूसरी कोचिंग जोड़ें</translation>
    </message>
    <message>
        <source>Studying at another centre too?</source>
        <translation>किसी और कोचिंग में भी पढ़ते हैं?</translation>
    </message>
</context>
<context>
    <name>CoachingStep</name>
    <message>
        <source>Sign in to your coaching</source>
        <translation>अपनी कोचिंग में साइन इन करें</translation>
    </message>
    <message>
        <source>Enter the code your coaching gave you. It is also the last part of the link they sent: …/learn/CODE.</source>
        <translation>अपनी कोचिंग का दिया हुआ कोड डालें। यह उनके भेजे लिंक का आख़िरी हिस्सा भी है: …/learn/CODE।</translation>
    </message>
    <message>
        <source>Coaching code</source>
        <translation>कोचिंग कोड</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे बढ़ें</translation>
    </message>
</context>
<context>
    <name>CodeStep</name>
    <message>
        <source>Enter the code</source>
        <translation>कोड डालें</translation>
    </message>
    <message>
        <source>We sent a 6-digit code on WhatsApp to %1. It works for 10 minutes.</source>
        <translation>%1 पर WhatsApp से 6 अंकों का कोड भेजा गया है। यह 10 मिनट तक चलेगा।</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>नंबर बदलें</translation>
    </message>
    <message>
        <source>No code? Check that this number is registered with your coaching.</source>
        <translation>कोड नहीं आया? देखें कि यह नंबर आपकी कोचिंग में दर्ज है।</translation>
    </message>
</context>
<context>
    <name>CommentSafetyActions</name>
    <message>
        <source>Block %1?</source>
        <translation>%1 को ब्लॉक करें?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>You won't see each other's comments, chats or chat requests. Undo it in Me → Blocked students.</source>
        <translation>आप एक-दूसरे के कमेंट, चैट या चैट रिक्वेस्ट नहीं देखेंगे। मैं → ब्लॉक किए छात्र में वापस ले सकते हैं।</translation>
    </message>
</context>
<context>
    <name>CommentSafetyMenu</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 को ब्लॉक करें</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ConsentGate</name>
    <message>
        <source>Updated terms</source>
        <translation>अपडेट किए गए नियम</translation>
    </message>
    <message>
        <source>Please read and answer</source>
        <translation>कृपया पढ़ें और जवाब दें</translation>
    </message>
    <message>
        <source>Your coaching has updated its Terms &amp; Conditions. Please read them and accept to carry on.</source>
        <translation>आपकी कोचिंग ने अपने नियम एवं शर्तें अपडेट की हैं। आगे बढ़ने के लिए कृपया इन्हें पढ़कर स्वीकार करें।</translation>
    </message>
    <message>
        <source>Your coaching needs your consent before you continue.</source>
        <translation>आगे बढ़ने से पहले आपकी कोचिंग को आपकी सहमति चाहिए।</translation>
    </message>
    <message>
        <source>I don't agree</source>
        <translation>मैं सहमत नहीं हूँ</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
</context>
<context>
    <name>CountryButton</name>
    <message>
        <source>Country code</source>
        <translation>कंट्री कोड</translation>
    </message>
</context>
<context>
    <name>CountryList</name>
    <message>
        <source>Country code</source>
        <translation>कंट्री कोड</translation>
    </message>
    <message>
        <source>Search a country or code</source>
        <translation>देश या कोड खोजें</translation>
    </message>
</context>
<context>
    <name>CoursesSection</name>
    <message>
        <source>My courses</source>
        <translation>मेरे कोर्स</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>You are not in any course yet.</source>
        <translation>अभी आप किसी कोर्स में नहीं हैं।</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
</context>
<context>
    <name>DeskChatGate</name>
    <message>
        <source>Chat comes with your course</source>
        <translation>चैट आपके कोर्स के साथ आती है</translation>
    </message>
    <message>
        <source>Your coaching turns on chat for some courses. When you join one, chat opens here.</source>
        <translation>आपकी कोचिंग कुछ कोर्स के साथ चैट चालू करती है। ऐसे किसी कोर्स से जुड़ते ही चैट यहाँ खुल जाएगी।</translation>
    </message>
    <message>
        <source>Before you chat</source>
        <translation>चैट से पहले</translation>
    </message>
    <message>
        <source>Chat is for your studies. Please read and agree to these rules.</source>
        <translation>चैट आपकी पढ़ाई के लिए है। कृपया ये नियम पढ़ें और स्वीकार करें।</translation>
    </message>
    <message>
        <source>Every message, photo and file is recorded. Your coaching's staff read your doubts and groups. A chat with a classmate stays between you two — staff see only who you chat with. They can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour, and every request is recorded).</source>
        <translation>हर संदेश, फ़ोटो और फ़ाइल रिकॉर्ड होती है। आपकी कोचिंग का स्टाफ़ आपके डाउट और ग्रुप पढ़ता है। सहपाठी से चैट आप दोनों के बीच रहती है — स्टाफ़ सिर्फ़ देखता है कि आप किससे बात करते हैं। वे इसे तभी पढ़ सकते हैं जब आप में से कोई रिपोर्ट करे, या कोचिंग इसे माँगे (यह एक घंटे बाद खुलती है, और हर माँग रिकॉर्ड होती है)।</translation>
    </message>
    <message>
        <source>Use chat for study only. Be polite and respectful.</source>
        <translation>चैट सिर्फ़ पढ़ाई के लिए इस्तेमाल करें। विनम्र और सम्मानजनक रहें।</translation>
    </message>
    <message>
        <source>Do not share phone numbers, addresses or links — they are hidden from other students.</source>
        <translation>फ़ोन नंबर, पता या लिंक साझा न करें — ये दूसरे छात्रों से छिपा दिए जाते हैं।</translation>
    </message>
    <message>
        <source>If anyone bothers you, report or block them. Your coaching will look into it.</source>
        <translation>अगर कोई परेशान करे तो रिपोर्ट या ब्लॉक करें। आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
</context>
<context>
    <name>DeskChatList</name>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>DeskChats</name>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>DeskCourseRow</name>
    <message>
        <source>%1% complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished">आगे बढ़ें</translation>
    </message>
</context>
<context>
    <name>DeskCourses</name>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Search your courses</source>
        <translation>अपने कोर्स खोजें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>You are not in any course yet.</source>
        <translation>अभी आप किसी कोर्स में नहीं हैं।</translation>
    </message>
    <message>
        <source>Your coaching will add you to a course.</source>
        <translation>आपकी कोचिंग आपको किसी कोर्स में जोड़ेगी।</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>आख़िरी बार खोला</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
</context>
<context>
    <name>DeskSidebar</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message>
        <source>Your courses</source>
        <translation>आपके कोर्स</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>छोटा करें</translation>
    </message>
</context>
<context>
    <name>DeskTopBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>DownloadActionsMenu</name>
    <message>
        <source>Delete "%1" from this device?</source>
        <translation>"%1" इस डिवाइस से हटाएँ?</translation>
    </message>
    <message>
        <source>Delete download</source>
        <translation>डाउनलोड हटाएँ</translation>
    </message>
    <message>
        <source>Watch offline</source>
        <translation>ऑफ़लाइन देखें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>DownloadRow</name>
    <message>
        <source>Delete download</source>
        <translation>डाउनलोड हटाएँ</translation>
    </message>
</context>
<context>
    <name>DownloadsScreen</name>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>No downloads yet. A video your coaching lets you keep shows a Download button.</source>
        <translation>अभी कोई डाउनलोड नहीं। जिस वीडियो को आपकी कोचिंग रखने देती है, उस पर डाउनलोड बटन दिखता है।</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>No connection</source>
        <translation>इंटरनेट नहीं है</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Open downloads</source>
        <translation>डाउनलोड खोलें</translation>
    </message>
</context>
<context>
    <name>FeeStrip</name>
    <message>
        <source>%1 overdue</source>
        <translation>%1 बकाया</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <translation>%2 को %1 देय</translation>
    </message>
</context>
<context>
    <name>FocusCard</name>
    <message>
        <source>Pick up where you left</source>
        <translation>जहाँ छोड़ा था</translation>
    </message>
    <message>
        <source>Closing soon</source>
        <translation>जल्द बंद होगा</translation>
    </message>
    <message>
        <source>Your answers are saved — carry on</source>
        <translation>आपके उत्तर सेव हैं — आगे बढ़ें</translation>
    </message>
    <message>
        <source>Closes %1</source>
        <translation>%1 तक</translation>
    </message>
</context>
<context>
    <name>HlsPlayer</name>
    <message>
        <source>A sample lecture — in the app, the coaching's video plays here.</source>
        <translation>यह नमूना लेक्चर है — ऐप में कोचिंग का वीडियो यहाँ चलेगा।</translation>
    </message>
    <message>
        <source>The video could not be played.</source>
        <translation>वीडियो नहीं चल सका।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>HomeLayout</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
</context>
<context>
    <name>HomeTabStack</name>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
</context>
<context>
    <name>HoverVolume</name>
    <message>
        <source>Mute</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
</context>
<context>
    <name>IeltsPassage</name>
    <message>
        <source>Passage</source>
        <translation>गद्यांश</translation>
    </message>
    <message>
        <source>Select words to highlight them</source>
        <translation>हाइलाइट करने के लिए शब्द चुनें</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>हाइलाइट करें</translation>
    </message>
    <message>
        <source>Clear highlights</source>
        <translation>हाइलाइट हटाएँ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>LearnDesk</name>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Search notes and videos…</source>
        <translation>नोट्स और वीडियो खोजें…</translation>
    </message>
    <message>
        <source>Ask a doubt</source>
        <translation>डाउट पूछें</translation>
    </message>
    <message>
        <source>Ask your tutor — the answer comes in your chat</source>
        <translation>अपने ट्यूटर से पूछें — जवाब आपकी चैट में आएगा</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Join class</source>
        <translation>क्लास से जुड़ें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Recently opened</source>
        <translation>हाल में खोले</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>Live now, coming up and past classes</source>
        <translation>अभी लाइव, आने वाली और पिछली क्लास</translation>
    </message>
</context>
<context>
    <name>LearnHero</name>
    <message>
        <source>Learning hub</source>
        <translation>लर्निंग हब</translation>
    </message>
    <message>
        <source>Everything to learn,</source>
        <translation>पढ़ाई की हर चीज़,</translation>
    </message>
    <message>
        <source>in one calm place.</source>
        <translation>एक शांत जगह पर।</translation>
    </message>
    <message>
        <source>Search notes and videos…</source>
        <translation>नोट्स और वीडियो खोजें…</translation>
    </message>
</context>
<context>
    <name>LearnNarrow</name>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Live now, coming up and past classes</source>
        <translation>अभी लाइव, आने वाली और पिछली क्लास</translation>
    </message>
    <message>
        <source>Ask a doubt</source>
        <translation>डाउट पूछें</translation>
    </message>
    <message>
        <source>Ask your tutor — the answer comes in your chat</source>
        <translation>अपने ट्यूटर से पूछें — जवाब आपकी चैट में आएगा</translation>
    </message>
    <message>
        <source>Recently opened</source>
        <translation>हाल में खोले</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>No videos yet</source>
        <translation>अभी कोई वीडियो नहीं</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट्स नहीं</translation>
    </message>
    <message>
        <source>New notes and videos appear here as your coaching adds them.</source>
        <translation>कोचिंग के जोड़ने पर नए नोट्स और वीडियो यहाँ दिखेंगे।</translation>
    </message>
</context>
<context>
    <name>ListeningBar</name>
    <message>
        <source>Listening</source>
        <translation>लिसनिंग</translation>
    </message>
    <message>
        <source>Could not play the recording. Try again.</source>
        <translation>रिकॉर्डिंग नहीं चल सकी। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Playing — answer as you listen</source>
        <translation>चल रही है — सुनते हुए उत्तर दें</translation>
    </message>
    <message>
        <source>The recording has finished.</source>
        <translation>रिकॉर्डिंग खत्म हो गई।</translation>
    </message>
    <message>
        <source>The recording plays once. You cannot pause it or go back.</source>
        <translation>रिकॉर्डिंग एक ही बार चलेगी। इसे रोका या पीछे नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Start the recording</source>
        <translation>रिकॉर्डिंग शुरू करें</translation>
    </message>
    <message>
        <source>Carry on listening</source>
        <translation>सुनना जारी रखें</translation>
    </message>
</context>
<context>
    <name>LiveBadge</name>
    <message>
        <source>GO LIVE</source>
        <translation>लाइव पर जाएँ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>LiveCard</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>LiveClassRow</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Watch recording</source>
        <translation>रिकॉर्डिंग देखें</translation>
    </message>
</context>
<context>
    <name>LiveClassesScreen</name>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>No live classes yet</source>
        <translation>अभी कोई लाइव क्लास नहीं</translation>
    </message>
    <message>
        <source>When your coaching schedules a live class, it shows here and on Today.</source>
        <translation>जब आपकी कोचिंग लाइव क्लास रखेगी, वह यहाँ और Today पर दिखेगी।</translation>
    </message>
    <message>
        <source>On air now</source>
        <translation>अभी लाइव</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>आने वाली</translation>
    </message>
    <message>
        <source>Past classes</source>
        <translation>पिछली क्लास</translation>
    </message>
</context>
<context>
    <name>LiveDetails</name>
    <message>
        <source>Live class</source>
        <translation>लाइव क्लास</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>सिर्फ़ ऑडियो</translation>
    </message>
    <message>
        <source>Saves data on a weak network</source>
        <translation>कमज़ोर नेटवर्क पर डेटा बचाता है</translation>
    </message>
</context>
<context>
    <name>LiveScreen</name>
    <message>
        <source>Live class</source>
        <translation>लाइव क्लास</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Playing on another device</source>
        <translation>दूसरे डिवाइस पर चल रही है</translation>
    </message>
    <message>
        <source>You opened this class on another phone or browser. It plays on one device at a time.</source>
        <translation>आपने यह क्लास दूसरे फ़ोन या ब्राउज़र पर खोली है। यह एक समय में एक ही डिवाइस पर चलती है।</translation>
    </message>
    <message>
        <source>Watch here</source>
        <translation>यहाँ देखें</translation>
    </message>
    <message>
        <source>This class has ended</source>
        <translation>यह क्लास समाप्त हो गई</translation>
    </message>
    <message>
        <source>Its recording will appear in this topic.</source>
        <translation>इसकी रिकॉर्डिंग इसी टॉपिक में आएगी।</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>सिर्फ़ ऑडियो</translation>
    </message>
</context>
<context>
    <name>LiveSection</name>
    <message>
        <source>Live class going on</source>
        <translation>लाइव क्लास चल रही है</translation>
    </message>
    <message>
        <source>Live classes</source>
        <translation>लाइव क्लास</translation>
    </message>
</context>
<context>
    <name>LoginBrandPanel</name>
    <message>
        <source>Your coaching,
on your computer.</source>
        <translation>आपकी कोचिंग,
आपके कंप्यूटर पर।</translation>
    </message>
    <message>
        <source>Lessons, live classes and tests in one place</source>
        <translation>लेसन, लाइव क्लास और टेस्ट — सब एक जगह</translation>
    </message>
    <message>
        <source>Your progress, notes and doubts, always with you</source>
        <translation>आपकी प्रगति, नोट्स और डाउट्स — हमेशा साथ</translation>
    </message>
</context>
<context>
    <name>LoginNarrowLayout</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Your coaching,
in your pocket.</source>
        <translation>आपकी कोचिंग,
आपकी जेब में।</translation>
    </message>
</context>
<context>
    <name>LoginWideLayout</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <source>Page not found</source>
        <translation>पेज नहीं मिला</translation>
    </message>
    <message>
        <source>Go home</source>
        <translation>होम पर जाएँ</translation>
    </message>
</context>
<context>
    <name>NumericAnswer</name>
    <message>
        <source>Your answer</source>
        <translation>आपका उत्तर</translation>
    </message>
    <message>
        <source>Will be sent as %1</source>
        <translation>%1 के रूप में भेजा जाएगा</translation>
    </message>
    <message>
        <source>This does not read as a number yet.</source>
        <translation>यह अभी संख्या के रूप में नहीं पढ़ा जा रहा।</translation>
    </message>
</context>
<context>
    <name>OfflinePlayerScreen</name>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Download it again to watch it.</source>
        <translation>देखने के लिए इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>This download cannot be played here.</source>
        <translation>यह डाउनलोड यहाँ नहीं चल सकता।</translation>
    </message>
</context>
<context>
    <name>OtpBoxes</name>
    <message>
        <source>Enter the code</source>
        <translation>कोड डालें</translation>
    </message>
</context>
<context>
    <name>PageScaffold</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PaletteSheet</name>
    <message>
        <source>All questions</source>
        <translation>सभी प्रश्न</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%2 में से %1 के उत्तर दिए</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
</context>
<context>
    <name>PaletteTile</name>
    <message>
        <source>Question %1</source>
        <translation>प्रश्न %1</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
</context>
<context>
    <name>PassageCard</name>
    <message>
        <source>Passage</source>
        <translation>गद्यांश</translation>
    </message>
    <message>
        <source>Read the passage</source>
        <translation>गद्यांश पढ़ें</translation>
    </message>
</context>
<context>
    <name>PhoneStep</name>
    <message>
        <source>Create your account</source>
        <translation>अपना खाता बनाएँ</translation>
    </message>
    <message>
        <source>Your phone number</source>
        <translation>आपका फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Your name and phone. We will send a 6-digit code on WhatsApp from %1.</source>
        <translation>आपका नाम और फ़ोन। %1 WhatsApp पर 6 अंकों का कोड भेजेगी।</translation>
    </message>
    <message>
        <source>Use the number registered with %1. We will send a 6-digit code on WhatsApp.</source>
        <translation>%1 में दर्ज नंबर डालें। हम WhatsApp पर 6 अंकों का कोड भेजेंगे।</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Friend's referral code (optional)</source>
        <translation>दोस्त का रेफ़रल कोड (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Send code on WhatsApp</source>
        <translation>WhatsApp पर कोड भेजें</translation>
    </message>
    <message>
        <source>Already a student? Sign in</source>
        <translation>पहले से छात्र हैं? साइन इन करें</translation>
    </message>
    <message>
        <source>New here? Sign up</source>
        <translation>नए हैं? साइन अप करें</translation>
    </message>
    <message>
        <source>Browse courses</source>
        <translation>कोर्स देखें</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Question progress</source>
        <translation>प्रश्नों की प्रगति</translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>%1 marks</source>
        <translation>%1 अंक</translation>
    </message>
    <message>
        <source>More than one answer</source>
        <translation>एक से ज़्यादा उत्तर</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>संख्या लिखें</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>रिक्त स्थान भरें</translation>
    </message>
    <message>
        <source>Clear answer</source>
        <translation>उत्तर हटाएँ</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>Continue where you left off</source>
        <translation>जहाँ छोड़ा था, वहीं से</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>ReportReasonDialog</name>
    <message>
        <source>Report to your coaching</source>
        <translation>अपनी कोचिंग को रिपोर्ट करें</translation>
    </message>
    <message>
        <source>What is wrong?</source>
        <translation>क्या गलत है?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>ReviewFlag</name>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
    <message>
        <source>Mark for review</source>
        <translation>रिव्यू के लिए मार्क करें</translation>
    </message>
</context>
<context>
    <name>SaveChip</name>
    <message>
        <source>Saving…</source>
        <translation>सेव हो रहा है…</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सेव हो गया</translation>
    </message>
    <message>
        <source>Not saved yet — trying again</source>
        <translation>अभी सेव नहीं हुआ — फिर कोशिश हो रही है</translation>
    </message>
</context>
<context>
    <name>SidebarCourseTree</name>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Online tests</source>
        <translation>ऑनलाइन टेस्ट</translation>
    </message>
    <message>
        <source>Continue lesson</source>
        <translation>लेसन जारी रखें</translation>
    </message>
</context>
<context>
    <name>SidebarFooter</name>
    <message>
        <source>Sign out of %1?</source>
        <translation>%1 से साइन आउट करें?</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Coachings</source>
        <translation>कोचिंग</translation>
    </message>
</context>
<context>
    <name>SignedOutScreen</name>
    <message>
        <source>You were signed out</source>
        <translation>आप साइन आउट हो गए</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>फिर से साइन इन करें</translation>
    </message>
    <message>
        <source>You were signed out because your account was opened on another phone.</source>
        <translation>आप साइन आउट हो गए क्योंकि आपका अकाउंट किसी दूसरे फ़ोन पर खोला गया।</translation>
    </message>
    <message>
        <source>Your coaching signed you out on this phone.</source>
        <translation>आपकी कोचिंग ने इस फ़ोन पर आपको साइन आउट किया।</translation>
    </message>
    <message>
        <source>This phone was signed out from your other device.</source>
        <translation>यह फ़ोन आपके दूसरे डिवाइस से साइन आउट किया गया।</translation>
    </message>
    <message>
        <source>You are signed out on this phone.</source>
        <translation>आप इस फ़ोन पर साइन आउट हैं।</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>%1 is the coaching's name or code.</extracomment>
        <translation>%1 में</translation>
    </message>
</context>
<context>
    <name>SubmitSheet</name>
    <message>
        <source>Submit the test?</source>
        <translation>टेस्ट जमा करें?</translation>
    </message>
    <message>
        <source>All questions are answered.</source>
        <translation>सभी प्रश्नों के उत्तर दे दिए हैं।</translation>
    </message>
    <message>
        <source>1 question is not answered.</source>
        <translation>1 प्रश्न का उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>%1 questions are not answered.</source>
        <translation>%1 प्रश्नों के उत्तर नहीं दिए।</translation>
    </message>
    <message>
        <source>1 question is marked for review.</source>
        <translation>1 प्रश्न रिव्यू के लिए मार्क है।</translation>
    </message>
    <message>
        <source>%1 questions are marked for review.</source>
        <translation>%1 प्रश्न रिव्यू के लिए मार्क हैं।</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>TargetSheet</name>
    <message>
        <source>Target saved</source>
        <translation>लक्ष्य सेव हो गया</translation>
    </message>
    <message>
        <source>Your target band and exam date</source>
        <translation>आपका लक्ष्य बैंड और परीक्षा की तारीख</translation>
    </message>
    <message>
        <source>No target</source>
        <translation>कोई लक्ष्य नहीं</translation>
    </message>
    <message>
        <source>Pick the exam date</source>
        <translation>परीक्षा की तारीख चुनें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>TestsSection</name>
    <message>
        <source>Coming up</source>
        <translation>आगे क्या है</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>TodayHeroTopRow</name>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
</context>
<context>
    <name>TodayTestRow</name>
    <message>
        <source>Closes %1</source>
        <translation>%1 तक</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Score trend</source>
        <translation>स्कोर ट्रेंड</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Class average</source>
        <translation>क्लास औसत</translation>
    </message>
    <message>
        <source>Topper</source>
        <translation>टॉपर</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 सेकंड पीछे</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>10 सेकंड आगे</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>पूरी स्क्रीन बंद करें</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
</context>
<context>
    <name>VideoRipple</name>
    <message>
        <source> s</source>
        <translation> सेकंड</translation>
    </message>
</context>
<context>
    <name>VideoSettingsButton</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>क्वालिटी</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
</context>
<context>
    <name>qv::AttemptScreenController</name>
    <message>
        <source>Time is up. Your test was submitted.</source>
        <translation>समय पूरा हुआ। आपका टेस्ट जमा हो गया।</translation>
    </message>
    <message>
        <source>Submitted. Your result will show when your coaching releases it.</source>
        <translation>जमा हो गया। कोचिंग के जारी करने पर रिज़ल्ट दिखेगा।</translation>
    </message>
</context>
<context>
    <name>qv::CommentSafety</name>
    <message>
        <source>Reported. You won't see this comment again, and your coaching will look into it.</source>
        <translation>रिपोर्ट हो गया। यह कमेंट अब आपको नहीं दिखेगा, आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>%1 is blocked</source>
        <translation>%1 ब्लॉक हो गए</translation>
    </message>
</context>
<context>
    <name>qv::Discount</name>
    <message>
        <source>%1 off</source>
        <comment>flat discount, %1 = rupees</comment>
        <translation>%1 की छूट</translation>
    </message>
    <message>
        <source>%1% off</source>
        <comment>percent discount, %1 = percent</comment>
        <translation>%1% छूट</translation>
    </message>
    <message>
        <source>%1% off up to %2</source>
        <comment>capped percent discount, %1 = percent, %2 = rupees</comment>
        <translation>%1% छूट, %2 तक</translation>
    </message>
</context>
<context>
    <name>qv::Downloads</name>
    <message>
        <source>This download is damaged</source>
        <translation>यह डाउनलोड खराब हो गया है</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>डाउनलोड %1%</translation>
    </message>
    <message>
        <source>Waiting for the internet</source>
        <translation>इंटरनेट का इंतज़ार</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड नहीं हुआ</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>डाउनलोड हो गया</translation>
    </message>
</context>
<context>
    <name>qv::Kit</name>
    <message>
        <source>Your sign-in has ended. Please sign in again.</source>
        <comment>error text</comment>
        <translation>आपका साइन-इन ख़त्म हो गया। फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <comment>error text</comment>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <comment>error text</comment>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>relative time</comment>
        <translation>अभी</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <comment>relative time, minutes</comment>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, two hours or more</comment>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, exactly one hour</comment>
        <translation>%1 घंटा पहले</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <comment>relative time, exactly one day</comment>
        <translation>1 दिन पहले</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <comment>relative time, two to six days</comment>
        <translation>%1 दिन पहले</translation>
    </message>
</context>
<context>
    <name>qv::Learn</name>
    <message>
        <source>1 result</source>
        <translation>1 परिणाम</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 परिणाम</translation>
    </message>
    <message>
        <source>Notes, modules, worksheets</source>
        <translation>नोट्स, मॉड्यूल, वर्कशीट</translation>
    </message>
    <message>
        <source>1 document</source>
        <translation>1 दस्तावेज़</translation>
    </message>
    <message>
        <source>%1 documents</source>
        <translation>%1 दस्तावेज़</translation>
    </message>
    <message>
        <source>Continue where you stopped</source>
        <translation>जहाँ रुके थे वहीं से</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 वीडियो</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 वीडियो</translation>
    </message>
</context>
<context>
    <name>qv::Live</name>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
    <message>
        <source>Starting soon — your teacher is getting ready.</source>
        <translation>जल्दी शुरू होगी — आपके टीचर तैयारी कर रहे हैं।</translation>
    </message>
    <message>
        <source>The class has not started yet</source>
        <translation>क्लास अभी शुरू नहीं हुई</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>%1 शुरू</translation>
    </message>
    <message>
        <source>This page opens the class by itself when your teacher goes live.</source>
        <translation>टीचर के लाइव होते ही यह पेज खुद क्लास खोल देगा।</translation>
    </message>
    <message>
        <source>Live since %1</source>
        <translation>%1 से लाइव</translation>
    </message>
</context>
<context>
    <name>qv::LoginController</name>
    <message>
        <source>Resend code</source>
        <translation>कोड दोबारा भेजें</translation>
    </message>
    <message>
        <source>Resend in %1s</source>
        <translation>%1 सेकंड में दोबारा भेजें</translation>
    </message>
    <message>
        <source>Enter your coaching's code</source>
        <translation>अपनी कोचिंग का कोड डालें</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>अपना नाम लिखें</translation>
    </message>
    <message>
        <source>Enter a valid phone number</source>
        <translation>सही फ़ोन नंबर डालें</translation>
    </message>
    <message>
        <source>Friend's referral code</source>
        <translation>दोस्त का रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Enter the 6 digits</source>
        <translation>6 अंक डालें</translation>
    </message>
    <message>
        <source>Welcome gift: %1 — find it in Profile → Coupons.</source>
        <translation>स्वागत तोहफ़ा: %1 — प्रोफ़ाइल → कूपन में देखें।</translation>
    </message>
</context>
<context>
    <name>qv::Media</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>This photo could not be read.</source>
        <translation>यह फ़ोटो पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>This file is too large to attach.</source>
        <translation>यह फ़ाइल जोड़ने के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <translation>%1 को %2 में सहेजा गया।</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 सहेजा गया।</translation>
    </message>
</context>
<context>
    <name>qv::PushController</name>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
</context>
<context>
    <name>qv::Today</name>
    <message>
        <source>Good morning</source>
        <translation>सुप्रभात</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>नमस्कार</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>शुभ संध्या</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
</context>
<context>
    <name>qv::VideoControls</name>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>अगला वीडियो</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>पिछला वीडियो</translation>
    </message>
    <message>
        <source>Next: </source>
        <translation>अगला: </translation>
    </message>
    <message>
        <source>Previous: </source>
        <translation>पिछला: </translation>
    </message>
</context>
</TS>
